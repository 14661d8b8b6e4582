#pragma once

class QLabel;
class QString;
class QWidget;

namespace windows {

// Designer stores whole point sizes only; the forms keep the exact size (14.25, 8.25,
// ...) in a "pointSizeF" property, which this gives to the form and each of its widgets.
void applyPointSizes(QWidget* form);

// The platform's default face can be wider than the one a window was drawn for; this
// makes a one-line caption smaller until it fits its label, never below 6 points.
void shrinkToOneLine(QLabel* label);

// Shows a line that must be read whole, such as a player's name, which can be 30 of the
// widest letters: at the label's designed size when it fits, else as much smaller as it
// needs, never below 6 points. Every label that shows a name shows it through this.
void showWhole(QLabel* label, const QString& text);

} // namespace windows
