#pragma once
// The common open-file dialog. Tests answer it through SetOpenDialogHandler (which file, or
// cancel) instead of a person.
#include <functional>
#include <optional>
#include <string>

class QWidget;

struct OpenDialogRequest {
    std::string title;
    std::string filter;       // "Name|*.ext|Name|*.ext": pairs of description and pattern
    std::string defaultExt;   // added to a typed name without extension
    std::string fileName;     // the name the dialog starts with
};

// The chosen file's full path, or nothing when the user cancels.
using OpenDialogHandler = std::function<std::optional<std::string>(const OpenDialogRequest&)>;
// An empty handler restores the real dialog.
void SetOpenDialogHandler(OpenDialogHandler handler);

class TOpenDialog {
public:
    std::string Filter;
    std::string DefaultExt;
    std::string Title;
    // The chosen file; kept as it was when the dialog is cancelled.
    std::string FileName;

    // Shows the dialog; true when a file was chosen.
    bool Execute(QWidget* parent = nullptr);
};
