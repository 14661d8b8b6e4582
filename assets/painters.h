#pragma once

// The painters of the pictures the project makes itself. Each returns its picture at
// the given device pixel ratio; sizes are logical pixels.

#include "program.h"

#include "assets/pictures.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <vector>

namespace assets::painters {

// The words of the status pictures, in StatusLine order.
const std::vector<QString>& statusWords();
QPixmap statusLine(StatusLine line, qreal devicePixelRatio); // 420 x 40

// One pay chart of five rows, top first; `marked` is the filled row (1..5), 0 for none.
struct ChartRow
{
    QString name;
    int pay;
};
QPixmap payChart(const std::vector<ChartRow>& rows, int marked, qreal devicePixelRatio);
const std::vector<ChartRow>& leftChartRows();
const std::vector<ChartRow>& rightChartRows();

QPixmap tablePart(TablePart part, qreal devicePixelRatio); // the panels and button faces

QPixmap cardBack(qreal devicePixelRatio);   // 80 x 108
QIcon windowIcon();                         // painted at whatever size is asked for
QPixmap background(qreal devicePixelRatio); // 800 x 600

QPixmap aboutLogo(qreal devicePixelRatio);  // 94 x 55
QPixmap aboutTitle(qreal devicePixelRatio); // 150 x 59
// `cardBack` is the card back made at the same ratio; the picture shows it.
QPixmap farewell(qreal devicePixelRatio, const QPixmap& cardBack); // 400 x 300

// The maker's name as it appears on the pictures.
inline const QString kMaker = QString::fromUtf8(program::kMaker);

} // namespace assets::painters
