#pragma once

#include <QString>

namespace runtime {
class Desktop;
}

namespace windows {

// Hands a web address to the user's browser through the desktop, never through a shell
// command line, and only when it is a well-formed address. False when it is not or
// when nothing could open it; the game shows no message either way, so the windows do
// not look at the answer.
bool openWebPage(runtime::Desktop& desktop, const QString& address);

} // namespace windows
