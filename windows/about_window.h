#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class AboutWindow;
}

namespace runtime {
class Desktop;
}

namespace windows {

// The game's title and version, with links to the maker's home and version pages.
class AboutWindow : public QWidget
{
    Q_OBJECT

public:
    explicit AboutWindow(runtime::Desktop& desktop, QWidget* parent = nullptr);
    ~AboutWindow() override;

private:
    std::unique_ptr<Ui::AboutWindow> m_ui;
    runtime::Desktop& m_desktop;
};

} // namespace windows
