// The report of one folder, laid out as a text document for the screen and
// for printing: every section in report order with its headings, its rows
// of field values and its figures drawn where they are referenced, then
// the figures that no section references.
#pragma once

#include <QObject>
#include <QSizeF>
#include <QTextObjectInterface>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/viewer/figure_file.h"
#include "app/viewer/figure_scene.h"
#include "app/viewer/report_section.h"

class QTextDocument;

namespace viewer {

struct ReportEntry {
    std::filesystem::path path;
    bool readable = false;
    ReportSection section;
    std::vector<std::string> figureNames;  // referenced figures, in order
};

struct Report {
    std::filesystem::path folder;
    std::vector<ReportEntry> sections;
    std::vector<std::string> unreferencedFigures;  // file names
    // Figures by file name in lower case.
    std::map<std::string, Figure> figures;
};

// Reads every section and figure of the folder.
Report LoadReport(const std::filesystem::path& folder);

// The figure that a report line names, matched to the files ignoring case;
// nullptr when there is no such file.
const Figure* FindFigure(const Report& report, const std::string& name);

// Anchors of the document, for jumping to a section or a figure.
QString SectionAnchor(const std::string& fileName);
QString FigureAnchor(const std::string& fileName);

// Draws figures inside a text document; the figure's width follows the
// text width, its height the figure's proportions.
class FigureTextObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static constexpr int kObjectType = QTextFormat::UserObject + 17;
    static constexpr int kSceneProperty = QTextFormat::UserProperty + 1;

    explicit FigureTextObject(QObject* parent) : QObject(parent) {}
    int AddScene(const FigureScene& scene);
    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;

private:
    std::vector<FigureScene> scenes_;
};

// Lays the report out into a new document owned by `parent`. With a page
// size (in document pixels) the document is paginated for printing, each
// section on a new page; without one it flows for the screen.
QTextDocument* BuildReportDocument(const Report& report, QObject* parent,
                                   QSizeF pageSize = QSizeF());

}  // namespace viewer
