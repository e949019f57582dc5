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
// The objects given the focus while `act` runs, as the client's focus
// command (COUNT, SECONDS in `arguments`) heard them; null with `error` set.
QJsonValue listenToFocus(const QProcessEnvironment &environment, const QStringList &arguments,
                         const std::function<bool(QString *)> &act, QString *error);
// The object at `path` ("Brivanto / Control Panel") in a tree the client
// printed; empty when there is none.
QJsonObject findAccessible(const QJsonArray &tree, const QString &path);
QStringList checkedSwatches(const QJsonArray &tree);

} // namespace e2e
