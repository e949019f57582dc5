#pragma once

#include "controlaccessible.h"

class Swatch;

// A swatch is one radio button of the swatch row: checked while its colour is
// the one on screen.
class SwatchAccessible : public ControlAccessible
{
public:
    explicit SwatchAccessible(Swatch *swatch, const QString &doubleClickAction = {});

    QAccessible::State state() const override;
};
