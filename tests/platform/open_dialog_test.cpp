#include "platform/open_dialog.h"

#include <gtest/gtest.h>

namespace {

TEST(OpenDialog, cancel_keeps_the_previous_file_name_and_a_choice_replaces_it)
{
    std::vector<OpenDialogRequest> requests;
    std::optional<std::string> answer = "/p/Project1.dpr";
    SetOpenDialogHandler([&](const OpenDialogRequest& request) {
        requests.push_back(request);
        return answer;
    });
    TOpenDialog dialog;
    dialog.Title = "Open Delphi File";
    dialog.Filter = "Delphi Project|*.dpr";
    dialog.DefaultExt = "dpr";
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/p/Project1.dpr");
    answer.reset();
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/p/Project1.dpr");
    SetOpenDialogHandler({});

    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].fileName, "");
    EXPECT_EQ(requests[1].fileName, "/p/Project1.dpr");
    EXPECT_EQ(requests[1].title, "Open Delphi File");
    EXPECT_EQ(requests[1].filter, "Delphi Project|*.dpr");
    EXPECT_EQ(requests[1].defaultExt, "dpr");
}

} // namespace
