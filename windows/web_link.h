#pragma once

#include <QString>

namespace runtime {
class Desktop;
}

namespace windows {

extern const QString kHomePage;
extern const QString kVersionPage;

// The show command the callers pass: a normal, restored window.
inline constexpr int kShowNormal = 1;

// Hands a fixed web address to the user's browser through the desktop, never through a
// shell command line. The show command is accepted for the callers' sake; the browser
// decides how its window appears. Answers 1 when the desktop took the address, else 0;
// the callers go on either way.
int openURL(runtime::Desktop& desktop, const QString& address, int showCommand);

} // namespace windows
