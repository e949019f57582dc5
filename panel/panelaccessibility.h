#pragma once

// Lets assistive technology find the screen window, the panel and its
// controls for what they are: a window, named groups, push buttons, a link
// and radio buttons with their actions.
namespace PanelAccessibility {

// Safe to call more than once; needed before the first interface is asked for.
void install();

} // namespace PanelAccessibility
