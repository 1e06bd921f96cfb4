/*
 * Loads a report folder into memory and lays it out as a QTextDocument for the screen or for
 * pages. LoadReport reads every figure file into a map keyed by lower-cased file name, then every
 * section file, noting which figures the sections name so the rest can be listed apart.
 * BuildReportDocument makes the document, registers a FigureTextObject that keeps the built scenes
 * and draws them inline, and runs ReportLayout inside one edit block. ReportLayout walks the
 * sections item by item through one cursor, gathering table rows until a break and emitting
 * headings, rows, tables, figures and red messages.
 */
#include "app/viewer/report_document.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPainter>
#include <QPaintDevice>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTextTableFormat>
#include <algorithm>
#include <cctype>
#include <set>

#include "app/viewer/figure_paint.h"
#include "app/viewer/viewer_text.h"
#include "core/textfile.h"

namespace viewer {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Largest figure on the screen, so a wide window does not blow figures up.
constexpr double kScreenFigureWidth = 1100;
// Rows with more fields than this are laid out as a grid.
constexpr size_t kFieldsOnOneLine = 6;
constexpr size_t kFieldsPerGridLine = 3;

}  // namespace

// ---- Loading ------------------------------------------------------------------

Report LoadReport(const std::filesystem::path& folder) {
    Report report;
    report.folder = folder;
    for (const std::filesystem::path& file : FindFigureFiles(folder))
        report.figures[Lower(Utf8FileName(file))] = LoadFigure(file);

    std::set<std::string> referenced;
    for (const std::filesystem::path& file : FindSectionFiles(folder)) {
        ReportEntry entry;
        entry.path = file;
        // A section that cannot be read still gets an entry and a file name, so the layout can
        // show a message in its place.
        entry.readable = LoadSection(file, entry.section);
        if (!entry.readable) entry.section.fileName = Utf8FileName(file);
        for (const ReportItem& item : entry.section.items) {
            if (item.figureName.empty()) continue;
            entry.figureNames.push_back(item.figureName);
            referenced.insert(Lower(item.figureName));
        }
        report.sections.push_back(entry);
    }
    // A figure counts as unreferenced when no item of any section names it, compared lower-cased;
    // its file name as written goes into the list.
    for (const auto& [key, fig] : report.figures)
        if (!referenced.count(key)) report.unreferencedFigures.push_back(fig.fileName);
    return report;
}

// The pointer is into the report's map, so it lives as long as the report and its figure map stay
// unchanged; null when no figure of that name, in any case, was loaded.
const Figure* FindFigure(const Report& report, const std::string& name) {
    auto it = report.figures.find(Lower(name));
    return it == report.figures.end() ? nullptr : &it->second;
}

// Lower-cased so a link built from any spelling of a file name reaches the same anchor.
QString SectionAnchor(const std::string& fileName) { return "section:" + Q(Lower(fileName)); }
QString FigureAnchor(const std::string& fileName) { return "figure:" + Q(Lower(fileName)); }

// ---- Figures inside the document --------------------------------------------

int FigureTextObject::AddScene(const FigureScene& scene) {
    // The returned index is stored in a character format and read back by intrinsicSize and
    // drawObject; scenes are only appended, so earlier indexes stay valid.
    scenes_.push_back(scene);
    return static_cast<int>(scenes_.size()) - 1;
}

// The width is 98 per cent of the text width less root-frame and document margins, capped at
// kScreenFigureWidth on screen and, on pages, so the height fits 90 per cent of the free page
// height. For example, a screen document 1500 wide at 96 dpi with no frame margins and a document
// margin of 4 gives 1492 * 0.98 = 1462.16, capped to 1100, and a 4600 by 900 scene then stands
// about 215 high.
QSizeF FigureTextObject::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) {
    int index = format.intProperty(kSceneProperty);
    // An index outside the list gives a 1 by 1 placeholder rather than reading out of range.
    if (index < 0 || index >= static_cast<int>(scenes_.size())) return QSizeF(1, 1);
    const FigureScene& scene = scenes_[index];

    // Lengths of the document are in pixels of its paint device; frame
    // margins are given at 96 dpi and scaled the same way.
    double dpiScale = 1.0;
    if (QPaintDevice* dev = doc->documentLayout()->paintDevice())
        dpiScale = dev->logicalDpiX() / 96.0;
    QTextFrameFormat root = doc->rootFrame()->frameFormat();
    double avail = doc->textWidth() -
                   (root.leftMargin() + root.rightMargin() + 2 * doc->documentMargin()) * dpiScale;
    double width = avail * 0.98;
    bool paginated = doc->pageSize().height() > 0;
    if (!paginated) width = std::min(width, kScreenFigureWidth * dpiScale);
    // BuildScene keeps a scene at least one unit wide, so this division never has a zero divisor.
    double ratio = (scene.bottom - scene.top) / (scene.right - scene.left);
    if (paginated) {
        double availHeight = doc->pageSize().height() -
                             (root.topMargin() + root.bottomMargin() + 2 * doc->documentMargin()) *
                                 dpiScale;
        width = std::min(width, availHeight * 0.9 / ratio);
    }
    // At least 50 wide, so a very narrow document still shows the figure.
    width = std::max(width, 50.0);
    return QSizeF(width, width * ratio);
}

void FigureTextObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                  const QTextFormat& format) {
    int index = format.intProperty(kSceneProperty);
    if (index < 0 || index >= static_cast<int>(scenes_.size())) return;
    painter->save();
    // White under the figure, so any page background does not show through; the rect has the
    // scene's proportions, so PaintScene fills it.
    painter->fillRect(rect, Qt::white);
    PaintScene(*painter, scenes_[index], rect);
    painter->restore();
}

// ---- Laying the report out ------------------------------------------------------

namespace {

// Writes the document through one cursor that always sits at the insertion point. Data rows of an
// open table are buffered in tableRows_ as pointers into report_ and become one table when
// FlushTable runs, which happens at any other item, at the table end and at the section end.
class ReportLayout {
public:
    ReportLayout(const Report& report, QTextDocument* doc, FigureTextObject* figures, bool paginated)
        : report_(report), doc_(doc), figures_(figures), paginated_(paginated), cursor_(doc) {}

    void Build();

private:
    void StartBlock(Qt::Alignment align = Qt::AlignLeft, bool pageBreak = false,
                    double spaceBefore = 0);
    QTextCharFormat Plain() const;
    QTextCharFormat Small(const QColor& color) const;
    void Section(const ReportEntry& entry, bool first);
    void Heading(const ReportItem& item);
    void Row(const ReportItem& item);
    void FieldValue(const std::string& value, const QTextCharFormat& base);
    void FlushTable();
    void FigureBlock(const std::string& name);
    void Message(const std::string& text);

    const Report& report_;
    QTextDocument* doc_;
    FigureTextObject* figures_;
    bool paginated_;
    QTextCursor cursor_;
    bool firstBlock_ = true;
    bool inTable_ = false;
    std::string tableHeader_;  // the header template of the open table
    std::vector<const ReportItem*> tableRows_;
};

// The document starts with one empty block, so the first call only formats it and every later call
// opens a new block; this keeps an empty line off the top.
void ReportLayout::StartBlock(Qt::Alignment align, bool pageBreak, double spaceBefore) {
    QTextBlockFormat fmt;
    fmt.setAlignment(align);
    fmt.setTopMargin(spaceBefore);
    // Takes effect only in a paginated document.
    if (pageBreak) fmt.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (firstBlock_) {
        cursor_.setBlockFormat(fmt);
        firstBlock_ = false;
    } else {
        cursor_.insertBlock(fmt);
    }
}

QTextCharFormat ReportLayout::Plain() const {
    QTextCharFormat fmt;
    fmt.setFontFamilies(ReportFontFamilies());
    fmt.setFontPointSize(10);
    return fmt;
}

QTextCharFormat ReportLayout::Small(const QColor& color) const {
    QTextCharFormat fmt = Plain();
    fmt.setFontPointSize(7);
    fmt.setForeground(color);
    return fmt;
}

void ReportLayout::Build() {
    if (report_.sections.empty() && report_.figures.empty()) {
        StartBlock();
        cursor_.insertText("このフォルダーには帳票ファイル（.pdt）も図ファイル（.pzk）もありません。",
                           Plain());
        return;
    }
    bool first = true;
    for (const ReportEntry& entry : report_.sections) {
        Section(entry, first);
        first = false;
    }
    if (report_.unreferencedFigures.empty()) return;

    QTextCharFormat head = Plain();
    head.setFontPointSize(14);
    head.setFontWeight(QFont::Bold);
    // The unreferenced list starts a new page only when paginated and at least one section came
    // before it; first stays true only when there were no sections.
    StartBlock(Qt::AlignLeft, paginated_ && !first, first ? 0 : 18);
    cursor_.insertText("帳票から参照されていない図", head);
    for (const std::string& name : report_.unreferencedFigures) {
        StartBlock(Qt::AlignLeft, false, 8);
        QTextCharFormat label = Plain();
        label.setFontWeight(QFont::Bold);
        label.setAnchor(true);
        label.setAnchorNames({FigureAnchor(name)});
        cursor_.insertText(Q(name), label);
        FigureBlock(name);
    }
}

void ReportLayout::Section(const ReportEntry& entry, bool first) {
    const ReportSection& sec = entry.section;
    QTextCharFormat title = Plain();
    title.setFontPointSize(16);
    title.setFontWeight(QFont::Bold);
    title.setAnchor(true);
    title.setAnchorNames({SectionAnchor(sec.fileName)});
    StartBlock(Qt::AlignLeft, paginated_ && !first, first ? 0 : 24);
    cursor_.insertText(Q(sec.title.empty() ? sec.fileName : sec.title), title);

    StartBlock();
    std::string stamp = sec.fileName;
    // A full-width space separates the file name from the stamp.
    if (!sec.stampLine.empty()) stamp += "　" + StampText(sec.stampLine);
    cursor_.insertText(Q(stamp), Small(Qt::darkGray));
    // An unreadable section shows only its title, its file-name line and a message.
    if (!entry.readable) {
        Message("帳票ファイル「" + sec.fileName + "」が読めません。");
        return;
    }

    // Table state starts fresh for each section; a table still open at the section end is flushed
    // after the loop.
    inTable_ = false;
    tableRows_.clear();
    for (const ReportItem& item : sec.items) {
        switch (item.kind) {
            case ReportItemKind::Heading:
                FlushTable();
                inTable_ = false;
                // The section's title heads it already; its chapter heading
                // of the same text is not repeated under it.
                if (item.level == 0 && Trim(item.text) == Trim(sec.title)) break;
                Heading(item);
                break;
            case ReportItemKind::TableStart:
                FlushTable();
                inTable_ = true;
                tableHeader_ = item.text;
                break;
            case ReportItemKind::TableEnd:
                FlushTable();
                inTable_ = false;
                break;
            case ReportItemKind::Row:
                // A row with a figure breaks the table: the rows so far become one table and this
                // row is laid out alone; inTable_ stays set, so the rows after it gather into a
                // new table under the same header template.
                if (inTable_ && item.figureName.empty()) {
                    tableRows_.push_back(&item);
                } else {
                    FlushTable();
                    Row(item);
                }
                break;
            case ReportItemKind::Text:
                FlushTable();
                StartBlock();
                cursor_.insertText(Q(item.text), Plain());
                break;
            case ReportItemKind::Damage:
                FlushTable();
                Message(item.text);
                break;
        }
    }
    FlushTable();
}

void ReportLayout::Heading(const ReportItem& item) {
    // Chapter ($M0, $N0) down to the smallest heading.
    static const double kSizes[] = {15, 13, 12, 11, 10};
    // Levels outside 0 to 4 are clamped, so kSizes is never read out of range.
    int level = std::clamp(item.level, 0, 4);
    QTextCharFormat fmt = Plain();
    fmt.setFontPointSize(kSizes[level]);
    fmt.setFontWeight(QFont::Bold);
    StartBlock(Qt::AlignLeft, false, level <= 1 ? 12 : 6);
    cursor_.insertText(Q(item.text), fmt);
}

void ReportLayout::FieldValue(const std::string& value, const QTextCharFormat& base) {
    // The value is trimmed and split into plain and superscript runs, all in the base format, with
    // superscript runs raised.
    for (const ValuePart& part : SplitSuperscripts(Trim(value))) {
        QTextCharFormat fmt = base;
        if (part.superscript) fmt.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        cursor_.insertText(Q(part.text), fmt);
    }
}

// A row outside a table: its figure, then its field values, each after its
// field number in small grey: on one line when there are few, else in a
// grid of a few fields per line so long input lists stay readable.
void ReportLayout::Row(const ReportItem& item) {
    if (!item.figureName.empty()) FigureBlock(item.figureName);
    if (item.fields.empty()) return;
    StartBlock();
    if (item.fields.size() <= kFieldsOnOneLine) {
        bool firstField = true;
        for (const ReportField& field : item.fields) {
            if (!firstField) cursor_.insertText("　　", Plain());
            firstField = false;
            cursor_.insertText(Q(field.number) + " ", Small(Qt::gray));
            FieldValue(field.value, Plain());
        }
        return;
    }
    // Fields fill lines of kFieldsPerGridLine, each field taking two columns: its number in a
    // fixed 26-wide column and its value in a 30 per cent column. Seven fields need (7 + 2) / 3 =
    // 3 lines, the last holding one field.
    size_t rows = (item.fields.size() + kFieldsPerGridLine - 1) / kFieldsPerGridLine;
    QTextTableFormat fmt;
    fmt.setBorder(0);
    fmt.setCellPadding(1);
    fmt.setCellSpacing(0);
    QList<QTextLength> widths;
    for (size_t i = 0; i < kFieldsPerGridLine; ++i)
        widths << QTextLength(QTextLength::FixedLength, 26)
               << QTextLength(QTextLength::PercentageLength, 90.0 / kFieldsPerGridLine);
    fmt.setColumnWidthConstraints(widths);
    QTextTable* grid = cursor_.insertTable(static_cast<int>(rows),
                                           static_cast<int>(2 * kFieldsPerGridLine), fmt);
    for (size_t i = 0; i < item.fields.size(); ++i) {
        int r = static_cast<int>(i / kFieldsPerGridLine);
        int c = static_cast<int>(2 * (i % kFieldsPerGridLine));
        cursor_ = grid->cellAt(r, c).firstCursorPosition();
        cursor_.insertText(Q(item.fields[i].number), Small(Qt::gray));
        cursor_ = grid->cellAt(r, c + 1).firstCursorPosition();
        FieldValue(item.fields[i].value, Plain());
    }
    // insertTable leaves the cursor inside the table; moving to the block after its last cell puts
    // it back in the flow below, where the next StartBlock continues.
    cursor_ = grid->lastCursorPosition();
    cursor_.movePosition(QTextCursor::NextBlock);
}

// A table: one table row per report row, one column per field number of
// its data rows (TableGrid); each value stands in the column of its number.
void ReportLayout::FlushTable() {
    std::vector<const ReportItem*> rows;
    for (const ReportItem* r : tableRows_)
        if (!r->fields.empty()) rows.push_back(r);
    // Cleared before any return, so rows never carry over into the next table.
    tableRows_.clear();
    if (rows.empty()) return;
    // The header template's own row carries the column captions.
    const ReportItem* header = nullptr;
    // The first row becomes the caption row only when its template name equals the table's header
    // template, ignoring case.
    if (!tableHeader_.empty() && Lower(rows.front()->templateName) == Lower(tableHeader_)) {
        header = rows.front();
        rows.erase(rows.begin());
    }
    TableGrid grid = MakeTableGrid(header, rows, tableHeader_);
    // With no columns nothing is written, not even the caption line.
    if (grid.columns.empty()) return;

    if (!grid.captionLine.empty()) {
        StartBlock();
        QTextCharFormat fmt = Plain();
        fmt.setFontWeight(QFont::Bold);
        FieldValue(grid.captionLine, fmt);
    }
    StartBlock();
    QTextTableFormat fmt;
    fmt.setBorder(1);
    fmt.setBorderBrush(Qt::gray);
    fmt.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    fmt.setCellPadding(2);
    fmt.setCellSpacing(0);
    // A header row is repeated at the top of each page the table spans.
    fmt.setHeaderRowCount(grid.hasCaptions ? 1 : 0);
    const int first = grid.hasCaptions ? 1 : 0;
    QTextTable* table = cursor_.insertTable(static_cast<int>(rows.size()) + first,
                                            static_cast<int>(grid.columns.size()), fmt);
    // Each cell is reached by moving the shared cursor into it: captions are centred and bold,
    // values right-aligned.
    auto put = [&](int r, int c, const std::string& value, bool caption) {
        cursor_ = table->cellAt(r, c).firstCursorPosition();
        QTextBlockFormat align;
        align.setAlignment(caption ? Qt::AlignHCenter : Qt::AlignRight);
        cursor_.setBlockFormat(align);
        QTextCharFormat cellFmt = Plain();
        if (caption) cellFmt.setFontWeight(QFont::Bold);
        FieldValue(value, cellFmt);
    };
    if (grid.hasCaptions) {
        for (size_t c = 0; c < grid.captions.size(); ++c)
            if (!grid.captions[c].empty()) put(0, static_cast<int>(c), grid.captions[c], true);
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        for (const ReportField& field : rows[r]->fields)
            put(static_cast<int>(r) + first, grid.ColumnOf(field.number), field.value, false);
    }
    cursor_ = table->lastCursorPosition();
    cursor_.movePosition(QTextCursor::NextBlock);
}

// A missing figure becomes a red message in its place. A found figure is built into a scene now
// and stored in figures_, then stands in the text as one object replacement character whose format
// carries the scene's index and the figure's anchor; the figure's own parse messages follow it in
// red.
void ReportLayout::FigureBlock(const std::string& name) {
    const Figure* fig = FindFigure(report_, name);
    if (!fig) {
        Message("図ファイル「" + name + "」がありません。");
        return;
    }
    StartBlock(Qt::AlignHCenter, false, 4);
    QTextCharFormat fmt;
    fmt.setObjectType(FigureTextObject::kObjectType);
    fmt.setProperty(FigureTextObject::kSceneProperty, figures_->AddScene(BuildScene(*fig)));
    fmt.setAnchor(true);
    fmt.setAnchorNames({FigureAnchor(fig->fileName)});
    cursor_.insertText(QString(QChar::ObjectReplacementCharacter), fmt);
    for (const std::string& error : fig->errors) Message(error);
}

void ReportLayout::Message(const std::string& text) {
    StartBlock();
    QTextCharFormat fmt = Plain();
    fmt.setForeground(Qt::red);
    cursor_.insertText(Q(text), fmt);
}

}  // namespace

QTextDocument* BuildReportDocument(const Report& report, QObject* parent, QSizeF pageSize) {
    auto* doc = new QTextDocument(parent);
    QFont font;
    font.setFamilies(ReportFontFamilies());
    font.setPointSize(10);
    doc->setDefaultFont(font);
    // A valid page size with a positive height makes the document paginated with 48-unit frame
    // margins; otherwise it is laid out as one continuous page.
    bool paginated = pageSize.isValid() && pageSize.height() > 0;
    if (paginated) {
        doc->setPageSize(pageSize);
        QTextFrameFormat root = doc->rootFrame()->frameFormat();
        root.setMargin(48);  // about 13 mm at 96 dpi
        doc->rootFrame()->setFrameFormat(root);
    }
    auto* figures = new FigureTextObject(doc);
    // Registered under kObjectType, so the layout asks this object for the size and drawing of
    // every figure character.
    doc->documentLayout()->registerHandler(FigureTextObject::kObjectType, figures);
    // One edit block: the layout follows once at its end instead of after
    // every inserted cell, so the cost grows with the report, not with its
    // square. Nothing here is undone.
    doc->setUndoRedoEnabled(false);
    QTextCursor block(doc);
    block.beginEditBlock();
    // The layout object is a temporary; everything it builds stays in the document.
    ReportLayout(report, doc, figures, paginated).Build();
    block.endEditBlock();
    // The document belongs to parent through Qt's object tree, or to the caller when parent is
    // null.
    return doc;
}

}  // namespace viewer
