/*
 * Creates, owns and destroys the forms and runs the event loop; CreateForms must come before
 * RunMessageLoop, which uses DocForm.
 */
#include "start_up.h"

#include "about_form.h"
#include "copy_form.h"
#include "doc_form.h"
#include "format_form.h"
#include "memory_form.h"

#include <QApplication>

std::vector<std::unique_ptr<QWidget>>& TApplicationForms::Forms()
{
    static std::vector<std::unique_ptr<QWidget>> forms;
    return forms;
}

void TApplicationForms::FreeForms()
{
    // Removing from the back destroys the newest form first, an order that clear() would not
    // promise.
    auto& forms = Forms();
    while (!forms.empty()) forms.pop_back();
}

void CreateForms()
{
    DocForm = TApplicationForms::CreateForm<TDocForm>();
    AboutZNT = TApplicationForms::CreateForm<TAboutZNT>();
    frmCopy = TApplicationForms::CreateForm<TfrmCopy>();
    FormatFrm = TApplicationForms::CreateForm<TFormatFrm>();
    MemoryFrm = TApplicationForms::CreateForm<TMemoryFrm>();
}

void FreeForms()
{
    TApplicationForms::FreeForms();
    MemoryFrm = nullptr;
    FormatFrm = nullptr;
    frmCopy = nullptr;
    AboutZNT = nullptr;
    DocForm = nullptr;
}

int RunMessageLoop()
{
    QApplication::setQuitOnLastWindowClosed(false);
    // Queued, so quit runs only after the code that emitted Closed has returned to the loop.
    QObject::connect(DocForm, &TDocForm::Closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    DocForm->show();
    return QApplication::exec();
}
