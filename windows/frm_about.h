#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class frmAbout;
}

namespace runtime {
class Desktop;
}

namespace windows {

// The game's title and version, with links to the maker's home and version pages.
class FrmAbout : public QWidget
{
    Q_OBJECT

public:
    explicit FrmAbout(runtime::Desktop& desktop, QWidget* parent = nullptr);
    ~FrmAbout() override;

private:
    std::unique_ptr<Ui::frmAbout> m_ui;
    runtime::Desktop& m_desktop;
};

} // namespace windows
