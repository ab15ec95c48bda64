/*
 * Reads back one worksheet of an .xlsx workbook by streaming XML parts out of the zip archive.
 * workbook.xml gives the sheet names, sharedStrings.xml the string table, and styles.xml each cell
 * style's bold flag, text flag and number format. The sheet part gives column widths and cells.
 * The three tables are read first because each cell refers to them by index. Cells go into a map
 * keyed by (row, column) that every query looks up.
 */
#include "xlsx_reader.h"

#include "zip_archive.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace xlsx_test
{

namespace
{

// The built-in numFmtId that marks a style as text; such styles report no number format code.
constexpr int builtInTextFormat = 49;

// One cellXfs entry, reduced to what a cell reports; numberFormat is empty for text styles and for
// ids that are neither custom nor in the small built-in table.
struct Style {
    bool bold = false;
    bool textFormat = false;
    QString numberFormat;
};

[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

bool isStart(const QXmlStreamReader& xml, QStringView name)
{
    return xml.isStartElement() && xml.name() == name;
}

bool isEnd(const QXmlStreamReader& xml, QStringView name)
{
    return xml.isEndElement() && xml.name() == name;
}

// QXmlStreamReader records errors instead of throwing, and atEnd() turns true on an error, which
// ends each reading loop. Every reader therefore calls this after its loop.
void checkParsed(const QXmlStreamReader& xml, const QString& member)
{
    if (xml.hasError())
        fail(QString("%1: %2").arg(member, xml.errorString()));
}

QStringList readSheetNames(const ZipArchive& zip)
{
    QStringList names;
    QXmlStreamReader xml(zip.read("xl/workbook.xml"));
    while (!xml.atEnd()) {
        xml.readNext();
        if (isStart(xml, u"sheet"))
            names << xml.attributes().value("name").toString();
    }
    checkParsed(xml, "xl/workbook.xml");
    return names;
}

// Each shared string is the text of all its runs put together.
QStringList readSharedStrings(const ZipArchive& zip)
{
    const QString member = "xl/sharedStrings.xml";
    QStringList strings;
    // A workbook with only inline strings or numbers may lack this part; then any cell of type s
    // fails as a missing shared string.
    if (!zip.contains(member))
        return strings;
    QXmlStreamReader xml(zip.read(member));
    while (!xml.atEnd()) {
        xml.readNext();
        if (isStart(xml, u"si"))
            strings << QString();
        else if (isStart(xml, u"t") && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    checkParsed(xml, member);
    return strings;
}

// Cell styles by index: bold when the style's font is bold, text when its number format
// is the built-in text format or a custom one reading "@".
std::vector<Style> readStyles(const ZipArchive& zip)
{
    const QString member = "xl/styles.xml";
    std::vector<bool> boldFonts;
    std::vector<std::pair<int, int>> formatAndFont;
    std::map<int, QString> customFormats;
    QXmlStreamReader xml(zip.read(member));
    // xf elements also appear under cellStyleXfs, but only those between the cellXfs start and end
    // tags are the indices that a cell's s attribute uses, so the flag follows those tags.
    bool inCellFormats = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (isStart(xml, u"font"))
            boldFonts.push_back(false);
        else if (isStart(xml, u"b") && !boldFonts.empty())
            boldFonts.back() = xml.attributes().value("val") != u"0";
        else if (isStart(xml, u"numFmt"))
            customFormats[xml.attributes().value("numFmtId").toInt()] =
                xml.attributes().value("formatCode").toString();
        else if (isStart(xml, u"cellXfs") || isEnd(xml, u"cellXfs"))
            inCellFormats = xml.isStartElement();
        else if (isStart(xml, u"xf") && inCellFormats)
            formatAndFont.emplace_back(xml.attributes().value("numFmtId").toInt(),
                                       xml.attributes().value("fontId").toInt());
    }
    checkParsed(xml, member);
    std::vector<Style> styles;
    for (const auto& [format, font] : formatAndFont) {
        const bool bold = font >= 0 && font < static_cast<int>(boldFonts.size()) &&
                          boldFonts[static_cast<std::size_t>(font)];
        const auto custom = customFormats.find(format);
        const bool text =
            format == builtInTextFormat || (custom != customFormats.end() && custom->second == "@");
        // The built-in number formats a writer may name by their index.
        static const std::map<int, QString> builtIn{
            {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}};
        const auto known = builtIn.find(format);
        // A custom format with the same id wins over the built-in table; an id in neither, such as
        // 0 (General), gives "".
        const QString code = custom != customFormats.end() ? custom->second
                             : known != builtIn.end()      ? known->second
                                                           : QString();
        styles.push_back({bold, text, text ? QString() : code});
    }
    return styles;
}

// "AB12" → row 12, column 28.
std::pair<int, int> parseReference(const QString& reference)
{
    int column = 0;
    int at = 0;
    for (; at < reference.size() && reference[at].isLetter(); ++at)
        column = column * 26 + (reference[at].toUpper().unicode() - 'A' + 1);
    bool ok = false;
    const int row = reference.mid(at).toInt(&ok);
    if (!ok || column == 0)
        fail(QString("bad cell reference %1").arg(reference));
    return {row, column};
}

ReadWorkbook::Cell readCell(QXmlStreamReader& xml, const QStringList& strings,
                            const std::vector<Style>& styles)
{
    const QString type = xml.attributes().value("t").toString();
    // A missing s attribute reads as 0, the first cellXfs style. An index past the table,
    // including a negative one cast to size_t, leaves the cell unstyled.
    const auto style = static_cast<std::size_t>(xml.attributes().value("s").toInt());
    ReadWorkbook::Cell cell;
    if (style < styles.size()) {
        cell.bold = styles[style].bold;
        cell.textFormat = styles[style].textFormat;
        cell.numberFormat = styles[style].numberFormat;
    }
    // The loop starts on the c start tag and consumes everything up to its end tag, so the sheet
    // loop resumes after the cell. A cell with neither t nor v keeps empty text and no number.
    while (!(xml.atEnd() || isEnd(xml, u"c"))) {
        xml.readNext();
        if (isStart(xml, u"t")) { // inline string
            cell.text += xml.readElementText();
        } else if (isStart(xml, u"v")) {
            const QString value = xml.readElementText();
            // Type s stores an index into the shared strings, and n or no type a number. Any other
            // type keeps the raw text of v, for example 1 or 0 for a boolean.
            if (type == "s") {
                const int index = value.toInt();
                if (index < 0 || index >= strings.size())
                    fail(QString("shared string %1 does not exist").arg(value));
                cell.text = strings[index];
            } else if (type.isEmpty() || type == "n") {
                bool ok = false;
                cell.number = value.toDouble(&ok);
                if (!ok)
                    fail(QString("bad number %1").arg(value));
            } else {
                cell.text = value;
            }
        }
    }
    return cell;
}

} // namespace

ReadWorkbook::ReadWorkbook(const QString& path, int sheet)
{
    const ZipArchive zip(path);
    sheetNames_ = readSheetNames(zip);
    const QStringList strings = readSharedStrings(zip);
    const std::vector<Style> styles = readStyles(zip);
    // The writer names the sheet parts by their position in the workbook.
    const QString member = QString("xl/worksheets/sheet%1.xml").arg(sheet);
    QXmlStreamReader xml(zip.read(member));
    while (!xml.atEnd()) {
        xml.readNext();
        // A col element spans min to max, so min=2 max=4 width=12 gives columns 2, 3 and 4 a width
        // of 12.
        if (isStart(xml, u"col")) {
            const auto attributes = xml.attributes();
            for (int column = attributes.value("min").toInt();
                 column <= attributes.value("max").toInt(); ++column)
                widths_[column] = attributes.value("width").toDouble();
        } else if (isStart(xml, u"c")) {
            const auto address = parseReference(xml.attributes().value("r").toString());
            cells_[address] = readCell(xml, strings, styles);
        }
    }
    checkParsed(xml, member);
}

int ReadWorkbook::rowCount() const
{
    // The map orders keys by row first, so the last entry holds the highest row; columns need a
    // full scan.
    return cells_.empty() ? 0 : cells_.rbegin()->first.first;
}

int ReadWorkbook::columnCount() const
{
    int last = 0;
    for (const auto& entry : cells_)
        last = std::max(last, entry.first.second);
    return last;
}

const ReadWorkbook::Cell* ReadWorkbook::find(int row, int column) const
{
    const auto found = cells_.find({row, column});
    return found == cells_.end() ? nullptr : &found->second;
}

bool ReadWorkbook::hasCell(int row, int column) const
{
    return find(row, column) != nullptr;
}

bool ReadWorkbook::isNumber(int row, int column) const
{
    const Cell* cell = find(row, column);
    // A number cell is one whose optional is set, even when it holds 0; string cells leave it
    // empty.
    return cell && cell->number;
}

QString ReadWorkbook::cellText(int row, int column) const
{
    const Cell* cell = find(row, column);
    if (cell && cell->number)
        throw std::logic_error(
            QString("cell (%1, %2) holds a number, not a text").arg(row).arg(column).toStdString());
    return cell ? cell->text : QString();
}

double ReadWorkbook::cellNumber(int row, int column) const
{
    const Cell* cell = find(row, column);
    if (!cell || !cell->number)
        throw std::logic_error(
            QString("cell (%1, %2) holds no number").arg(row).arg(column).toStdString());
    return *cell->number;
}

bool ReadWorkbook::isBold(int row, int column) const
{
    const Cell* cell = find(row, column);
    return cell && cell->bold;
}

bool ReadWorkbook::isTextFormat(int row, int column) const
{
    const Cell* cell = find(row, column);
    return cell && cell->textFormat;
}

std::optional<double> ReadWorkbook::columnWidth(int column) const
{
    const auto found = widths_.find(column);
    return found == widths_.end() ? std::nullopt : std::optional<double>(found->second);
}

QString ReadWorkbook::numberFormat(int row, int column) const
{
    const Cell* cell = find(row, column);
    return cell ? cell->numberFormat : QString();
}

} // namespace xlsx_test
