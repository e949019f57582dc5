#pragma once

class QUrl;

// The two pages on the maker's site. Opening goes through the desktop's URL
// handler; a failure is not the user's problem and is ignored.
namespace WebPages {

QUrl documentationPage();
QUrl productPage();
void open(const QUrl &page);

} // namespace WebPages
