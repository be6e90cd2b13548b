/*
 * Checks that shipped files are found while the working directory is an unrelated empty folder,
 * and that a missing one is named in the error.
 */
#include "support/ShippedAssets.h"

#include <gmock/gmock.h>

#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;

/// Works in another folder for as long as it lasts, as a test run started elsewhere does.
class StartedElsewhere {
public:
    StartedElsewhere() { fs::current_path(folder.Path()); }
    StartedElsewhere(const StartedElsewhere&) = delete;
    StartedElsewhere& operator=(const StartedElsewhere&) = delete;
    ~StartedElsewhere() { fs::current_path(before); }

private:
    // Must stay the first member: it notes the old directory before the constructor's body leaves
    // it. The destructor's body goes back there before `folder` is destroyed, so the removed
    // folder is no longer the working directory.
    const fs::path before = fs::current_path();
    const TemporaryFolder folder;
};

TEST(ShippedAssets, AreReadFromAnyFolderAndAMissingOneFailsByName) {
    const StartedElsewhere elsewhere;
    EXPECT_THAT(ReadShippedTable("tables/Recipes/Sushi.json")["assets"].Items(), SizeIs(12));
    EXPECT_THAT(ReadShippedAsset("tables/SaveManager/CollectionsNew.json"), HasSubstr("collections"));
    EXPECT_THAT([] { ReadShippedTable("tables/Recipes/Pizza.json"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("tables/Recipes/Pizza.json")));
}

}  // namespace
