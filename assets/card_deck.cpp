/*
 * Reads an SVG deck drawing, unpacking it first when it is gzipped, and paints single cards from
 * it. CardDeck::load runs once, on the first call of usable, hasFace or face; it builds one
 * QSvgRenderer and, through findCardRects, records where each card group places the shared "base"
 * outline. cardRect prefers that recorded outline and falls back on the element's own bounds, and
 * face scales the element so that rectangle fills the picture. writeCardFaces walks all 52 cards
 * and saves each face as a PNG, plain faces included.
 */
#include "assets/card_deck.h"

#include "assets/painting.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <zlib.h>

namespace assets {

namespace {

// Far more than any deck drawing needs; a file that inflates past it is not a deck.
constexpr qsizetype kMaxDrawingBytes = 64 * 1024 * 1024;

bool isGzip(const QByteArray& data)
{
    // Requires more than two bytes, starting with the gzip signature 1f 8b.
    return data.size() > 2 && static_cast<unsigned char>(data[0]) == 0x1f &&
           static_cast<unsigned char>(data[1]) == 0x8b;
}

// Empty on any fault in the stream.
QByteArray gunzip(const QByteArray& packed)
{
    z_stream stream{};
    // 16 + MAX_WBITS makes zlib expect a gzip header and trailer, not a raw zlib stream.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return {};
    // The buffer starts at four times the packed size, at least 4096 bytes, and doubles whenever
    // inflate fills it, up to kMaxDrawingBytes. If output is still coming at that cap, the loop
    // breaks with result at Z_OK, so the function returns empty.
    QByteArray out(std::max<qsizetype>(packed.size() * 4, 4096), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    int result = Z_OK;
    while (result == Z_OK) {
        if (static_cast<qsizetype>(stream.total_out) == out.size()) {
            if (out.size() >= kMaxDrawingBytes)
                break;
            out.resize(std::min(out.size() * 2, kMaxDrawingBytes));
        }
        // The output pointer is set afresh from total_out on every pass, because a resize may move
        // the buffer.
        stream.next_out = reinterpret_cast<Bytef*>(out.data()) + stream.total_out;
        stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
        result = inflate(&stream, Z_NO_FLUSH);
    }
    const auto produced = static_cast<qsizetype>(stream.total_out);
    inflateEnd(&stream);
    // Anything short of a complete stream, whether the input is truncated or corrupt, gives empty.
    if (result != Z_STREAM_END)
        return {};
    out.truncate(produced);
    return out;
}

// The card outline of every card group: the "base" it places, moved to where it is
// placed. Groups that transform their content are left out (their bounds are used).
QHash<QString, QRectF> findCardRects(const QByteArray& drawing, const QRectF& base)
{
    static const QString kXlink = QStringLiteral("http://www.w3.org/1999/xlink");
    QHash<QString, QRectF> rects;
    QXmlStreamReader reader(drawing);
    QString card; // the card group being read, if any
    // cardDepth is the element depth of the current card group. depth counts the open elements: it
    // goes up on each start tag and down on each end tag.
    int cardDepth = -1;
    int depth = 0;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // The card ends when its own group closes, even if its first child was no outline.
            if (depth == cardDepth)
                card.clear();
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        const auto attributes = reader.attributes();
        if (reader.name() == u"g") {
            const QString id = attributes.value(QStringLiteral("id")).toString();
            // A group counts as a card when its id holds an underscore, as in "heart_queen", and
            // it has no transform of its own.
            if (id.contains(u'_') && !attributes.hasAttribute(QStringLiteral("transform"))) {
                card = id;
                cardDepth = depth;
            }
        } else if (!card.isEmpty() && depth == cardDepth + 1) {
            // Only the group's first child can be its outline.
            QStringView href = attributes.value(kXlink, QStringLiteral("href"));
            if (href.isEmpty())
                href = attributes.value(QStringLiteral("href"));
            if (reader.name() == u"use" && href == u"#base" &&
                !attributes.hasAttribute(QStringLiteral("transform"))) {
                const qreal x = attributes.value(QStringLiteral("x")).toDouble();
                const qreal y = attributes.value(QStringLiteral("y")).toDouble();
                // For example, a card that places base with x="100" y="50" is recorded as base's
                // bounds moved 100 right and 50 down.
                rects.insert(card, base.translated(x, y));
            }
            // The card is cleared after its first child, whatever that child was, so a later child
            // is never taken for the outline.
            card.clear();
        }
    }
    // A malformed drawing drops every recorded rectangle, and cardRect then uses element bounds
    // for all cards.
    if (reader.hasError())
        return {};
    return rects;
}

} // namespace

CardDeck::CardDeck(QString file) : m_file(std::move(file)) {}

CardDeck::~CardDeck() = default;

bool CardDeck::usable()
{
    load();
    return m_renderer != nullptr;
}

void CardDeck::load()
{
    // m_loaded is set before anything can fail, so a missing, unreadable or invalid drawing is
    // tried only once, and every later call finds no renderer.
    if (m_loaded)
        return;
    m_loaded = true;
    if (m_file.isEmpty())
        return;
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // At most kMaxDrawingBytes are read from the file.
    QByteArray drawing = file.read(kMaxDrawingBytes);
    if (isGzip(drawing))
        drawing = gunzip(drawing);
    if (drawing.isEmpty())
        return;
    auto renderer = std::make_unique<QSvgRenderer>(drawing);
    if (!renderer->isValid())
        return;
    // Without a "base" element no outlines are recorded, and every card falls back to its element
    // bounds.
    if (renderer->elementExists(QStringLiteral("base")))
        m_cardRects = findCardRects(drawing, renderer->boundsOnElement(QStringLiteral("base")));
    m_renderer = std::move(renderer);
}

QRectF CardDeck::cardRect(const QString& element) const
{
    if (!m_renderer || element.isEmpty() || !m_renderer->elementExists(element))
        return {};
    return m_cardRects.value(element, m_renderer->boundsOnElement(element));
}

bool CardDeck::hasFace(int suit, int value)
{
    load();
    // A card counts only when its element exists and its rectangle has area.
    return !cardRect(cardElementName(suit, value)).isEmpty();
}

QImage CardDeck::face(int suit, int value, qreal devicePixelRatio)
{
    load();
    const QString element = cardElementName(suit, value);
    const QRectF card = cardRect(element);
    if (card.isEmpty())
        return plainCardFace(suit, value, devicePixelRatio);
    QImage image = paint::canvas(kCardFaceSize, devicePixelRatio);
    QPainter painter(&image);
    paint::prepare(painter);
    const QRectF target(QPointF(0, 0), QSizeF(kCardFaceSize));
    const QRectF bounds = m_renderer->boundsOnElement(element);
    // The renderer fits the element's bounds to the rectangle it is given; choose that
    // rectangle so the card's outline lands on the picture's edges.
    const qreal sx = target.width() / card.width();
    const qreal sy = target.height() / card.height();
    const QRectF where(target.left() + (bounds.left() - card.left()) * sx,
                       target.top() + (bounds.top() - card.top()) * sy, bounds.width() * sx,
                       bounds.height() * sy);
    painter.setClipRect(target);
    m_renderer->render(&painter, element, where);
    painter.end();
    return image;
}

runtime::Status writeCardFaces(CardDeck& deck, const QString& folder, QStringList& plain)
{
    if (!QDir().mkpath(folder))
        return runtime::Status::failure("cannot make the folder " + folder.toStdString());
    const QDir into(folder);
    for (int suit = 0; suit < 4; ++suit)
        for (int value = 1; value <= 13; ++value) {
            const QString name = cardElementName(suit, value);
            // The name is noted here and face() draws the plain face. Names are appended to
            // whatever plain already holds.
            if (!deck.hasFace(suit, value))
                plain.append(name);
            const QImage face = deck.face(suit, value, kStoredFaceRatio);
            const QString path = into.filePath(name + QStringLiteral(".png"));
            QSaveFile file(path);
            // QSaveFile replaces the target only on commit. The first failure stops the loop, and
            // the faces already written stay in place.
            if (!file.open(QIODevice::WriteOnly) || !face.save(&file, "PNG") || !file.commit())
                return runtime::Status::failure("cannot write " + path.toStdString() + ": " +
                                                file.errorString().toStdString());
        }
    return {};
}

} // namespace assets
