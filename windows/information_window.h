#pragma once

class QAbstractButton;
class QWidget;

namespace windows {

// The frames of the information windows. Each has a close box, and none can be
// resized, minimized or maximized.
enum class Frame {
    Tool,   // a narrow title bar, no taskbar button
    Window, // a normal title bar, a taskbar button
    Dialog, // a dialog's title bar, no taskbar button
};

struct InformationWindowDesign
{
    Frame frame;
    QWidget* focus = nullptr;               // has the keyboard focus when the window opens
    QAbstractButton* closeButton = nullptr; // closes the window; none where OK only hides
};

// Gives a window whose Designer form was just set up what every information window has:
// the exact point sizes of its design, its fixed frame, the game's icon, its first focus
// and the button that closes it.
void setUpInformationWindow(QWidget* window, const InformationWindowDesign& design);

} // namespace windows
