#pragma once
// Creation of the program's forms in their order (the main window first, so that the others
// can read its options) and their destruction at the end, in the reverse order.
#include <QWidget>
#include <memory>
#include <vector>

class TApplicationForms {
public:
    // Creates a form owned by the application; it lives until FreeForms.
    template <class Form>
    static Form* CreateForm()
    {
        auto* form = new Form;
        Forms().emplace_back(form);
        return form;
    }
    static void FreeForms();

private:
    static std::vector<std::unique_ptr<QWidget>>& Forms();
};

// DocForm, AboutZNT, the copy window, the Format dialog and MemoryFrm, in this order.
void CreateForms();
void FreeForms();

// Shows the main window and runs the message loop until the main window has closed, whatever
// other windows are still open; returns the loop's exit code.
int RunMessageLoop();
