/*
 * Types text straight into the spin box's line edit and checks that PageNumValue gives 1 for
 * non-numbers and clamps numbers to 1 through 999.
 */
#include "preview/go_page_form.h"

#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

TEST(GoPageFormTest, typed_page_number_is_read_within_the_spin_limits)
{
    struct Case { const char* typed; std::int16_t page; };
    for (const Case& c : {Case{"12", 12}, Case{"abc", 1}, Case{"", 1}, Case{"0", 1}, Case{"5000", 999}}) {
        TGoPageForm form;
        form.PageNum->findChild<QLineEdit*>()->setText(c.typed);
        EXPECT_EQ(form.PageNumValue(), c.page) << '"' << c.typed << '"';
    }
}

} // namespace
