#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class frmRankings;
}

namespace windows {

// The paying hands, best first, each with an example.
class FrmRankings : public QWidget
{
    Q_OBJECT

public:
    explicit FrmRankings(QWidget* parent = nullptr);
    ~FrmRankings() override;

private:
    std::unique_ptr<Ui::frmRankings> m_ui;
};

} // namespace windows
