#pragma once

#include <Qt>

// What a key or a mouse button on the screen background asks for. Modifiers
// are not part of a binding: Alt+Left steps back like Left.
enum class Command { None, NextColor, PreviousColor, Terminate, TogglePanel, OpenDocumentation };

Command commandForKey(int key);
Command commandForBackgroundButton(Qt::MouseButton button);
