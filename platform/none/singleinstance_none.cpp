#include "singleinstance.h"

// Without a session bus in the build there is nothing to meet another start
// through: each start runs on its own.
struct SingleInstance::Private
{
};

SingleInstance::SingleInstance() = default;
SingleInstance::~SingleInstance() = default;

bool SingleInstance::handOverToFirst()
{
    return false;
}

void SingleInstance::serve(QWidget *) {}
