#pragma once

class QLabel;
class QWidget;

namespace windows {

// Designer stores whole point sizes only; the forms keep the exact size (14.25, 8.25,
// ...) in a "pointSizeF" property, which this gives to the form and each of its widgets.
void applyPointSizes(QWidget* form);

// The platform's default face can be wider than the one a window was drawn for; this
// makes a one-line caption smaller until it fits its label, never below 6 points.
void shrinkToOneLine(QLabel* label);

} // namespace windows
