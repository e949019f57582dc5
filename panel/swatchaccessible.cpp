/*
 * Adds the radio button's checked state to the base control's, reading Swatch::isCurrent() at each
 * query so that no copy can go stale.
 */
#include "swatchaccessible.h"

#include "swatch.h"

SwatchAccessible::SwatchAccessible(Swatch *swatch, const QString &doubleClickAction)
    : ControlAccessible(swatch, QAccessible::RadioButton, doubleClickAction)
{
}

QAccessible::State SwatchAccessible::state() const
{
    QAccessible::State state = ControlAccessible::state();
    state.checkable = true;
    state.checked = static_cast<Swatch *>(widget())->isCurrent();
    return state;
}
