#pragma once
// The main window with a project opened from a fixture folder, its print dialogs answered and
// its preview windows closed by the test, its printer a recording one, and every run of its
// five preview components noted with the cursor the run began under.
#include "main_window_fixture.h"

#include "platform/explorer_button.h"
#include "platform/print_dialogs.h"
#include "platform/printer.h"
#include "platform/recording_device.h"
#include "scrivora/controls/pick_list.h"
#include "scrivora/preview/preview_form.h"
#include "scrivora/preview/print_preview.h"
#include "support/send_input.h"

#include <QApplication>
#include <QCursor>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Words of a text, whatever the blanks between them.
inline std::vector<std::string> WordsOf(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The cursor on show: the arrow when no command has set one.
inline Qt::CursorShape CursorOnShow()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

class ListingRunTest : public MainWindowTest {
protected:
    struct RunBegun {
        int component;             // 1 to 5: PrintPreview1 to PrintPreview5
        Qt::CursorShape cursor;
    };

    void SetUp() override
    {
        if (!settings.empty()) WriteSettingsFile(settings);
        InstallPrinter();
        SetPrintDialogHandler([this](TPrintDialog& dialog) {
            dialogCursors.push_back(CursorOnShow());
            if (fromPage) dialog.FromPage = fromPage;
            return answerDialog;
        });
        Start();
        ShowAndSettle(*DocForm);
        NoteRuns();
    }
    void TearDown() override
    {
        previewPoll_.reset();
        SetPrintDialogHandler({});
    }

    // A recording Letter printer at 300 dpi.
    virtual void InstallPrinter()
    {
        auto device = RecordingPrintDevice::Letter(300);
        printer = device.get();
        SetPrinterDevice(std::move(device));
    }

    std::array<TPrintPreview*, 5> Previews() const
    {
        return {DocForm->PrintPreview1, DocForm->PrintPreview2, DocForm->PrintPreview3, DocForm->PrintPreview4,
                DocForm->PrintPreview5};
    }

    // Copies the fixture folder (under this program's fixtures, or under root) and opens its
    // project.
    void OpenProject(const char* folder, const char* project, const std::string& root = FIXTURE_DIR)
    {
        for (const auto& entry : std::filesystem::directory_iterator(root + "/" + folder))
            std::filesystem::copy(entry.path(), Path(entry.path().filename().string()));
        DocForm->ParseDpr(Path(project));
    }
    std::string Path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }

    // Highlights a unit as a click on it does.
    void Highlight(int unit)
    {
        DocForm->PickList1->SetItemIndex(unit);
        DocForm->PickList1Click();
    }

    // When a preview window of any component comes up, act runs in it and its Close button
    // closes it.
    void WhenPreviewShows(std::function<void(TPreviewForm&)> act)
    {
        previewPoll_ = std::make_unique<QTimer>();
        QObject::connect(previewPoll_.get(), &QTimer::timeout, [this, act] {
            for (TPrintPreview* preview : Previews()) {
                TPreviewForm* window = preview->PreviewWindow;
                if (!window || !window->isVisible()) continue;
                previewPoll_->stop();
                previewCursors.push_back(CursorOnShow());
                window->FormActivate();
                act(*window);
                window->ExplorerButton3->click();
                return;
            }
        });
        previewPoll_->start(5);
    }

    std::string settings;   // the settings file the program starts with, when not empty
    QTemporaryDir dir;
    RecordingPrintDevice* printer = nullptr;
    bool answerDialog = true;
    std::int16_t fromPage = 0;
    std::vector<RunBegun> runs;
    std::vector<Qt::CursorShape> dialogCursors, previewCursors;

private:
    void NoteRuns()
    {
        const auto previews = Previews();
        for (int index = 0; index < 5; ++index) {
            TPrintPreview& preview = *previews[static_cast<std::size_t>(index)];
            preview.OnBeginPrint = [this, index, begin = preview.OnBeginPrint](std::unique_ptr<TPageInfo>& info) {
                runs.push_back({index + 1, CursorOnShow()});
                begin(info);
            };
        }
    }

    std::unique_ptr<QTimer> previewPoll_;
};
