/*
 * Two stateless lookups turn a Qt key or mouse button into a Command; anything unlisted gives
 * None.
 */
#include "bindings.h"

Command commandForKey(int key)
{
    switch (key) {
    case Qt::Key_Right:
        return Command::NextColor;
    case Qt::Key_Left:
        return Command::PreviousColor;
    case Qt::Key_Escape:
        return Command::Terminate;
    case Qt::Key_Return: // main Enter
    case Qt::Key_Enter:  // keypad Enter
        return Command::TogglePanel;
    case Qt::Key_F1:
        return Command::OpenDocumentation;
    default:
        return Command::None;
    }
}

Command commandForBackgroundButton(Qt::MouseButton button)
{
    switch (button) {
    // The buttons match the arrow keys by side: left steps back, right steps forward, and the
    // middle one does what Enter does.
    case Qt::LeftButton:
        return Command::PreviousColor;
    case Qt::RightButton:
        return Command::NextColor;
    case Qt::MiddleButton:
        return Command::TogglePanel;
    default:
        return Command::None;
    }
}
