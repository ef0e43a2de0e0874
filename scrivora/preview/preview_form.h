#pragma once
// The modal window of one preview run: one page, or two side by side, rendered afresh by the
// run's page source through a drawing surface in preview mode on a paint box mapped so that
// one logical unit is one printer unit. It zooms, pans, overlays an inch or centimetre grid,
// steps and jumps between pages (paginating ahead on a measure-only surface where it must
// learn page breaks), and closes either plainly or asking for the document to be printed.
#include "page_info.h"

#include "platform/application_hint.h"
#include "platform/color.h"

#include <QDialog>
#include <cstdint>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPainter;
class QScrollArea;
class QToolButton;
class TExplorerButton;
class TPaintBox;
class TSpecialCanvas;

class TPreviewForm : public QDialog {
public:
    // Numbers of the zoom and pan cursors among the screen's cursors.
    static constexpr int kZoomCursor = 40, kHandCursor = 41;

    explicit TPreviewForm(QWidget* parent = nullptr);
    ~TPreviewForm() override;

    QFrame* ToolBarPanel;
    TExplorerButton* ZoomCursorBut;
    TExplorerButton* HandCursorBut;
    TExplorerButton* MoveButton;
    TExplorerButton* OnePageBut;
    TExplorerButton* TwoPageBut;
    TExplorerButton* PageNumSpeed;
    TExplorerButton* GridBut;
    TExplorerButton* IndexBtn;
    TExplorerButton* PrintBut;
    TExplorerButton* ExplorerButton3;
    QFrame* StatBarPanel;
    QLabel* CurPageLabel;
    QLabel* ZoomLabel;
    QLabel* HintLabel;
    QFrame* Panel2;
    QScrollArea* ScrollBox1;
    QWidget* ContainPanel;
    QFrame* PagePanel;
    TPaintBox* PB1;
    QFrame* PagePanel2;
    TPaintBox* PB2;
    QMenu* PopupMenu1;
    QAction* FirstPage1;
    QAction* PriorPage1;
    QAction* NextPage1;
    QAction* LastPage1;
    QToolButton* ZoomInBut;     // hidden: the zoom-in operation
    QToolButton* ZoomOutBut;    // hidden: the zoom-out operation

    float Zoom = 1.0f;
    int BaseHeight = 0;         // page panel height at 100 %
    std::unique_ptr<TPageInfo> PageInfo;   // the run's page information, from OnBeginPrint
    THintHandler SavedOnHint;
    int DragStartX = 0, DragStartY = 0;
    bool Dragging = false;
    std::int16_t CurrentPage = 1;
    bool PrintRequested = false;
    std::int16_t KnownLastPage = -1;   // -1 until a page reports that it is the last
    std::int16_t HighestPage = -1;     // highest page rendered in this run
    TColor GridColor = clSilver;
    std::int16_t GridWidth = 1;
    float ZoomMin = 0.5f, ZoomMax = 20.0f, ZoomFactor = 1.5f;
    TPrintPageEvent OnPrintPage;
    TBeginPrintEvent OnBeginPrint;
    TEndPrintEvent OnEndPrint;

    // OnBeginPrint, the first page, the window shown modally, OnEndPrint.
    void RunPreview();
    void SetZoom(float zoom);
    // Renders the page into the box through the painter; the page source may renumber it.
    void DisplayPage(std::int16_t& page, TPaintBox& box, QPainter& painter);
    void DrawGrid(TSpecialCanvas& surface);
    // Paginates as far as needed and shows page n; -1 is the last page.
    void GotoPage(std::int16_t n);
    void PaginatePage(std::int16_t n);
    void NextPage();
    void PriorPage();
    void FirstPage();
    void GoLastPage();
    void ShowApplicationHint();

    void FormCreate();
    void FormShow();
    void FormClose();
    void FormResize();
    void FormActivate();
    void ZoomInButClick();
    void ZoomOutButClick();
    void ZoomCursorButClick();
    void HandCursorButClick();
    void PB1MouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, int X, int Y);
    void PB1MouseMove(int X, int Y);
    void PB1MouseUp();
    void PB1Paint(QPainter& painter);
    void PB2Paint(QPainter& painter);
    void OnePageButClick();
    void TwoPageButClick();
    void GridButClick();
    void PageNumSpeedClick();
    void IndexBtnClick();
    void PrintButClick();
    void ExplorerButton3Click();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void CreateToolBar();
    void CreateStatusBar();
    void CreatePages();
    void CreatePopupMenu();
    TPageInfo& Info();
    void RepaintPages();
    void LayOutAxis(int panelSize, int room, bool horizontal);
    void ReportPaintFailure(const std::string& message);

    bool shown_ = false;             // FormShow ran and FormClose has not
    bool paintFailureShowing_ = false;
};
