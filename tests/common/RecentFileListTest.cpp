#include "common/RecentFileList.h"

#include "platform/core/ProfileStore.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using Paths = std::vector<std::string>;

TEST(RecentFileList, NewestFirstAtMostFourKeptInTheProfile)
{
    TempFolder folder;
    ProfileStore store(folder.file("BXR.ini"));
    RecentFileList list(4);
    for (const char *p : {"/a.bxr", "/b.bxr", "/c.bxr", "/d.bxr", "/e.bxr"})
        list.Add(p, store);
    EXPECT_EQ(list.paths(), (Paths{"/e.bxr", "/d.bxr", "/c.bxr", "/b.bxr"}));
    list.Add("/c.bxr", store);
    EXPECT_EQ(list.paths(), (Paths{"/c.bxr", "/e.bxr", "/d.bxr", "/b.bxr"}));
    list.Add("", store);
    EXPECT_EQ(list.paths().size(), 4u);
    EXPECT_EQ(store.readString("Recent File List", "File1"), "/c.bxr");
    EXPECT_EQ(store.readString("Recent File List", "File4"), "/b.bxr");

    RecentFileList reread(4);
    reread.ReadList(store);
    EXPECT_EQ(reread.paths(), list.paths());
}

TEST(RecentFileList, ReadingSkipsGapsAndRepeats)
{
    TempFolder folder;
    ProfileStore store(folder.file("BXR.ini"));
    ASSERT_TRUE(store.writeString("Recent File List", "File1", "/x.bxr"));
    ASSERT_TRUE(store.writeString("Recent File List", "File2", ""));
    ASSERT_TRUE(store.writeString("Recent File List", "File3", "/x.bxr"));
    ASSERT_TRUE(store.writeString("Recent File List", "File4", "/y.bxr"));
    ASSERT_TRUE(store.writeString("Recent File List", "File5", "/z.bxr"));
    RecentFileList list(4);
    list.ReadList(store);
    EXPECT_EQ(list.paths(), (Paths{"/x.bxr", "/y.bxr"}));
    // Writing the shorter list removes the entries it no longer has.
    ASSERT_TRUE(list.WriteList(store));
    EXPECT_FALSE(store.hasEntry("Recent File List", "File3"));
    EXPECT_EQ(store.readString("Recent File List", "File2"), "/y.bxr");
}

} // namespace
