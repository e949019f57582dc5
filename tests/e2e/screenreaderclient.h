#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

// The program as a screen reader reads it over AT-SPI, through the pyatspi
// client screenreader.py (see there for its commands), on the session bus
// that `environment` names.
namespace e2e {

// Where the swatches are in the tree, and their names in sequence order.
extern const QString SwatchRow;
extern const QStringList SwatchNames;

// What the client printed, or null with `error` set.
QJsonValue readScreenReader(const QProcessEnvironment &environment, const QStringList &arguments, QString *error);
// The objects given the focus by `count` runs of `step` (a Tab, say), as the
// client's focus command hears them, each run waiting for the focus it moves;
// null with `error` set. The program's accessibility bridge announces nothing
// until it has learnt of the listener, which on a loaded machine can take a
// while: `step` is first repeated until a focus move is heard at all.
QJsonValue listenToFocus(const QProcessEnvironment &environment, qint64 pid, int count,
                         const std::function<bool(QString *)> &step, QString *error);
// The object at `path` ("Brivanto / Control Panel") in a tree the client
// printed; empty when there is none.
QJsonObject findAccessible(const QJsonArray &tree, const QString &path);
QStringList checkedSwatches(const QJsonArray &tree);

} // namespace e2e
