// Writes one PNG with every picture of every list, each labelled by list and number,
// and three views of the game window as it stands off screen, to look the pictures over.
//
//   contact-sheet [OUTPUT.png] [--ratio R] [--deck FILE]
//
// --ratio draws the pictures as for a screen of that device pixel ratio. The card faces
// are the ones stored in the program; --deck shows instead, in the lists, the faces a
// build from another drawing would give (a missing file shows the plain faces).

#include "assets/card_deck.h"
#include "assets/fonts.h"
#include "assets/pictures.h"
#include "game/credits.h"
#include "players/player_session.h"
#include "players/player_store.h"
#include "runtime/gui/desktop.h"
#include "table/game_window.h"
#include "tests/support/dealing_random.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QCommandLineParser>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr int kSheetWidth = 1480;
constexpr int kMargin = 24;
constexpr int kGap = 14;
constexpr int kLabelHeight = 18;

// Lays pictures out left to right in rows, with a label under each.
class Sheet
{
public:
    explicit Sheet(QPainter& painter) : m_painter(painter) {}

    void heading(const QString& text)
    {
        newRow();
        m_y += 8;
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(20);
        font.setBold(true);
        m_painter.setFont(font);
        m_painter.setPen(QColor(250, 214, 120));
        m_painter.drawText(QRect(kMargin, m_y, kSheetWidth - 2 * kMargin, 26),
                           Qt::AlignLeft | Qt::AlignVCenter, text);
        m_y += 32;
    }

    // Places a picture at its logical size; `backing` shows beneath transparent parts.
    void place(const QPixmap& picture, const QString& label, QColor backing = {})
    {
        const QSize size = picture.deviceIndependentSize().toSize();
        placeDrawn(size, label, [&](const QRect& where) {
            if (backing.isValid())
                m_painter.fillRect(where, backing);
            else
                checker(where);
            m_painter.drawPixmap(where, picture);
        });
    }

    // Reserves a cell and lets the caller draw into it.
    template <typename Draw> void placeDrawn(QSize size, const QString& label, Draw draw)
    {
        const int cellWidth = std::max(size.width(), 70);
        if (m_x + cellWidth > kSheetWidth - kMargin)
            newRow();
        const QRect where(QPoint(m_x, m_y), size);
        draw(where);
        m_painter.setPen(QColor(90, 94, 108));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(where.adjusted(-1, -1, 0, 0));
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(12);
        m_painter.setFont(font);
        m_painter.setPen(QColor(214, 218, 228));
        m_painter.drawText(QRect(m_x, m_y + size.height() + 2, cellWidth + kGap, kLabelHeight),
                           Qt::AlignLeft | Qt::AlignTop, label);
        m_x += cellWidth + kGap;
        m_rowHeight = std::max(m_rowHeight, size.height() + kLabelHeight + 8);
    }

    void newRow()
    {
        if (m_x > kMargin)
            m_y += m_rowHeight;
        m_x = kMargin;
        m_rowHeight = 0;
    }

    int bottom() const { return m_y + m_rowHeight + kMargin; }

private:
    void checker(const QRect& where)
    {
        const int square = 8;
        for (int y = where.top(); y <= where.bottom(); y += square)
            for (int x = where.left(); x <= where.right(); x += square) {
                const bool dark = ((x - where.left()) / square + (y - where.top()) / square) % 2;
                m_painter.fillRect(QRect(x, y, square, square).intersected(where),
                                   dark ? QColor(52, 54, 62) : QColor(74, 76, 86));
            }
    }

    QPainter& m_painter;
    int m_x = kMargin;
    int m_y = kMargin;
    int m_rowHeight = 0;
};

// Answers the name prompt with Cancel, which plays as the default player; the game
// has nothing else to ask while the sheet is made.
class QuietDesktop final : public runtime::Desktop
{
public:
    QString inputBox(QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    void messageBox(QWidget*, const QString& prompt, const QString&) override
    {
        QTextStream(stderr) << "contact-sheet: the game said: " << prompt << "\n";
    }
    QString saveFileName(QWidget*, const QString&, const QString& fileName, const Refuses&) override
    {
        return fileName;
    }
    bool openUrl(const QUrl&) override { return false; }
};

// The game window itself, off screen, on accounts of its own: before the first deal,
// with a dealt full house two of whose cards are held, and once that hand has won.
struct TableViews
{
    QImage waiting, holding, won;
};

std::optional<TableViews> grabTable()
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        return std::nullopt;
    players::PlayerStore store(folder.path().toStdString());
    players::PlayerSession session(store, game::kStartCredits);
    QuietDesktop desktop;
    test_support::DealingRandom random;
    table::GameWindow window(session, desktop, random);
    window.startGame();
    QWidget* table = window.centralWidget();
    const auto button = [&](const char* name) {
        return table->findChild<QAbstractButton*>(QLatin1String(name));
    };

    TableViews views;
    views.waiting = table->grab().toImage();
    random.deal("9H 9S 2C 5D 5H  3S 4S 6D 7C 8H");
    button("cmdDeal")->click();
    button("chkHold0")->click();
    button("chkHold1")->click();
    views.holding = table->grab().toImage();
    for (const char* hold : {"chkHold2", "chkHold3", "chkHold4"})
        button(hold)->click();
    button("cmdDeal")->click();
    views.won = table->grab().toImage();
    return views;
}

// The ratio the sheet is drawn at, read before the application exists: the game window
// takes the screen's ratio, which only the environment can set that early.
void takeRatioForTheScreen(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        return;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--ratio")
            qputenv("QT_SCALE_FACTOR", argv[i + 1]);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    takeRatioForTheScreen(argc, argv);
    QApplication app(argc, argv);
    if (!assets::addFonts())
        QTextStream(stderr) << "contact-sheet: the program's fonts could not be added\n";
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a contact sheet of every picture."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The PNG to write."));
    const QCommandLineOption ratio(QStringLiteral("ratio"),
                                   QStringLiteral("Device pixel ratio to draw at."),
                                   QStringLiteral("R"), QStringLiteral("1"));
    const QCommandLineOption deck(QStringLiteral("deck"),
                                  QStringLiteral("Card deck drawing to take the faces from."),
                                  QStringLiteral("FILE"));
    parser.addOption(ratio);
    parser.addOption(deck);
    parser.process(app);
    const QString output =
        parser.positionalArguments().value(0, QStringLiteral("contact-sheet.png"));
    bool ok = false;
    const qreal dpr = parser.value(ratio).toDouble(&ok);
    if (!ok || dpr < 0.5 || dpr > 4) {
        QTextStream(stderr) << "contact-sheet: --ratio must be a number from 0.5 to 4\n";
        return 2;
    }
    assets::Pictures pictures = assets::makePictures(dpr);
    if (parser.isSet(deck)) {
        auto drawing = std::make_shared<assets::CardDeck>(parser.value(deck));
        for (int suit = 0; suit < 4; ++suit)
            pictures.cardFaces.at(static_cast<std::size_t>(suit)) =
                assets::PictureList(1, 13, [drawing, suit, dpr](int value) {
                    return assets::storedFaceAt(
                        drawing->face(suit, value, assets::kStoredFaceRatio), dpr);
                });
    }

    QImage sheetImage(QSize(kSheetWidth, 4200) * dpr, QImage::Format_ARGB32_Premultiplied);
    sheetImage.setDevicePixelRatio(dpr);
    sheetImage.fill(QColor(34, 36, 42));
    QPainter painter(&sheetImage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Sheet sheet(painter);

    const std::array<const char*, 4> suitNames{"spades", "diamonds", "clubs", "hearts"};
    for (int suit = 0; suit < 4; ++suit) {
        sheet.heading(QStringLiteral("cardFaces[%1]: %2")
                          .arg(suit)
                          .arg(QLatin1String(suitNames[static_cast<std::size_t>(suit)])));
        const auto& list = pictures.cardFaces.at(static_cast<std::size_t>(suit));
        for (int n : list.keys())
            sheet.place(list.picture(n), QStringLiteral("cardFaces[%1] %2").arg(suit).arg(n));
    }
    // The status lines are shown on the colour of the board they stand on in the game.
    sheet.heading(QStringLiteral("statusLines (on the colour of the board beneath them)"));
    for (int n : pictures.statusLines.keys())
        sheet.place(pictures.statusLines.picture(n), QStringLiteral("statusLines %1").arg(n),
                    QColor(232, 218, 184));
    sheet.heading(QStringLiteral("leftPayCharts"));
    for (int n : pictures.leftPayCharts.keys())
        sheet.place(pictures.leftPayCharts.picture(n), QStringLiteral("leftPayCharts %1").arg(n));
    sheet.heading(QStringLiteral("rightPayCharts"));
    for (int n : pictures.rightPayCharts.keys())
        sheet.place(pictures.rightPayCharts.picture(n), QStringLiteral("rightPayCharts %1").arg(n));
    sheet.heading(QStringLiteral("tableParts"));
    for (int n : pictures.tableParts.keys())
        sheet.place(pictures.tableParts.picture(n), QStringLiteral("tableParts %1").arg(n));
    sheet.heading(QStringLiteral("Card back, window icon, About window"));
    sheet.place(pictures.cardBack, QStringLiteral("card back"));
    for (int side : {256, 64, 32, 16})
        sheet.place(pictures.windowIcon.pixmap(QSize(side, side), dpr),
                    QStringLiteral("icon %1").arg(side));
    sheet.place(pictures.aboutLogo, QStringLiteral("About logo"), Qt::black);
    sheet.place(pictures.aboutTitle, QStringLiteral("About title"), Qt::black);
    sheet.heading(QStringLiteral("Farewell, background, and the game window put together"));
    sheet.place(pictures.farewell, QStringLiteral("farewell"));
    sheet.place(pictures.background, QStringLiteral("background"));
    sheet.newRow();
    const std::optional<TableViews> views = grabTable();
    if (!views) {
        QTextStream(stderr) << "contact-sheet: no temporary folder for the game's accounts\n";
        return 1;
    }
    for (const auto& [view, label] : {std::pair(&views->waiting, "window: before the first deal"),
                                      std::pair(&views->holding, "window: two cards held"),
                                      std::pair(&views->won, "window: a won hand")})
        sheet.placeDrawn(view->deviceIndependentSize().toSize(), QLatin1String(label),
                         [&](const QRect& where) { painter.drawImage(where, *view); });
    painter.end();

    const QImage cropped =
        sheetImage.copy(0, 0, sheetImage.width(), qCeil(std::min(sheet.bottom(), 4200) * dpr));
    if (!cropped.save(output, "PNG")) {
        QTextStream(stderr) << "contact-sheet: cannot write " << output << "\n";
        return 1;
    }
    QTextStream(stdout) << "wrote " << output << "\n";
    return 0;
}
