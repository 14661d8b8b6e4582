#pragma once

class QWidget;

namespace runtime {

// A QLabel guesses from its text whether to read it as markup. The windows show names
// typed by players, paths and whatever the accounts file holds, so a name such as
// "<img src=/dev/zero>" would be taken for a picture to load. Every label of the window
// (and of its children) is made to show its text exactly as it stands. Our windows and
// dialogs call this once they are built, so a label added to a form later is covered too.
void showLabelsAsPlainText(QWidget* window);

} // namespace runtime
