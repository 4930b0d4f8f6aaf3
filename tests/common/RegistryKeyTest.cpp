#include "common/RegistryKey.h"

#include "common/AppServices.h"
#include "tests/support/IsolatedProfile.h"

#include <gtest/gtest.h>

TEST(RegistryKey, CompanyAndProductKeyIsTheApplicationsStore)
{
    IsolatedProfile profile;
    RegistryKey key("Orvik", "BXR");
    EXPECT_EQ(key.FilePath(), profile.profileFile());
    EXPECT_FALSE(key.OpenKeyPath().has_value());
    EXPECT_FALSE(key.ValueExists(""));

    ASSERT_TRUE(WriteAppProfileInt("Application", "Backup", 0));
    EXPECT_TRUE(key.ValueExists(""));
    EXPECT_TRUE(key.ValueExists(nullptr));
    EXPECT_FALSE(key.ValueExists("Backup"));  // values of the key itself, not of a sub-key
    EXPECT_EQ(key.GetInt("Application", "Backup", 5), 0);
    ASSERT_TRUE(key.SetString("Application", "FilePath", "/データ"));
    EXPECT_EQ(GetAppProfileString("Application", "FilePath", ""), "/データ");
}

TEST(RegistryKey, CurrentUsersKeyNeedsNoConfigurationFolderYet)
{
    // A fresh account has no configuration folder; its software key exists all the same.
    IsolatedProfile profile;
    std::filesystem::remove_all(profile.configHome());
    RegistryKey key("Orvik", "BXR");
    ASSERT_TRUE(key.SetInt("Application", "Backup", 0));
    EXPECT_EQ(GetAppProfileInt("Application", "Backup", 1), 0);
}

TEST(RegistryKey, ValuesKeepTheirType)
{
    IsolatedProfile profile;
    RegistryKey key("Orvik", "Tool");
    ASSERT_TRUE(key.SetInt("Count", 42));
    ASSERT_TRUE(key.SetString("Name", "名前"));
    ASSERT_TRUE(key.SetInt("Sub", "Neg", -1));
    ASSERT_TRUE(key.SetString("Sub", "Text", "7"));

    struct Case
    {
        const char *name;
        int got;
        int expected;
    };
    const Case ints[] = {
        {"integer", key.GetInt("Count", 9), 42},
        {"text read as integer gives the default", key.GetInt("Name", 9), 9},
        {"missing", key.GetInt("None", 9), 9},
        {"sub-key integer", key.GetInt("Sub", "Neg", 9), -1},
        {"sub-key text of digits", key.GetInt("Sub", "Text", 9), 9},
    };
    for (const Case &c : ints) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.expected);
    }
    EXPECT_EQ(key.GetString("Name", "d"), "名前");
    EXPECT_EQ(key.GetString("Count", "d"), "d");
    EXPECT_EQ(key.GetString("Sub", "Text", "d"), "7");
    EXPECT_EQ(key.GetString("Sub", "Neg", nullptr), "");
    EXPECT_TRUE(key.ValueExists("Count"));
    EXPECT_TRUE(key.ValueExists("name"));
    EXPECT_FALSE(key.ValueExists("Neg"));
}

TEST(RegistryKey, ReadsWithoutASubKeyCreateNothing)
{
    IsolatedProfile profile;
    RegistryKey key("Orvik", "Fresh");
    EXPECT_EQ(key.GetInt("Count", 3), 3);
    EXPECT_EQ(key.GetString("Name", "d"), "d");
    EXPECT_FALSE(std::filesystem::exists(key.FilePath()));
    // The sub-key form opens or creates the key path and the sub-key.
    EXPECT_EQ(key.GetInt("Sub", "Count", 3), 3);
    EXPECT_TRUE(key.OpenSubKey("Sub").has_value());
    EXPECT_FALSE(key.OpenSubKey("Other").has_value());
}

TEST(RegistryKey, AnyRootAndBaseMapOntoFolders)
{
    IsolatedProfile profile;
    const std::filesystem::path root = profile.root() / "machine";
    RegistryKey key(root, "SOFTWARE", {"Orvik", "BXR", "Extra", nullptr, "ignored"});
    EXPECT_EQ(key.FilePath(), root / "SOFTWARE" / "Orvik" / "BXR" / "Extra.ini");
    // The base must exist before the levels can be created.
    EXPECT_FALSE(key.CreateKeyPath().has_value());
    EXPECT_FALSE(key.SetInt("v", 1));
    std::filesystem::create_directories(root / "SOFTWARE");
    ASSERT_TRUE(key.CreateKeyPath().has_value());
    EXPECT_TRUE(key.ValueExists(""));
    EXPECT_TRUE(key.SetInt("v", 1));
    EXPECT_EQ(key.GetInt("v", 0), 1);

    RegistryKey empty(root, "SOFTWARE", {""});
    EXPECT_TRUE(empty.FilePath().empty());
    EXPECT_FALSE(empty.SetInt("v", 1));
}

TEST(RegistryKey, DeletesValuesAndSubKeysWithoutSubKeys)
{
    IsolatedProfile profile;
    RegistryKey key("Orvik", "Del");
    ASSERT_TRUE(key.SetInt("Outer", "a", 1));
    ASSERT_TRUE(key.SetInt("Outer", "b", 2));
    ASSERT_TRUE(key.SetInt("Outer\\Inner", "c", 3));

    EXPECT_TRUE(key.Delete("Outer", "a"));
    EXPECT_FALSE(key.Delete("Outer", "a"));
    EXPECT_EQ(key.GetInt("Outer", "b", 0), 2);
    // A sub-key with a sub-key of its own stays.
    EXPECT_FALSE(key.Delete("Outer", nullptr));
    EXPECT_TRUE(key.Delete("Outer\\Inner", ""));
    EXPECT_TRUE(key.Delete("outer", nullptr));
    EXPECT_FALSE(key.OpenSubKey("Outer").has_value());
    EXPECT_FALSE(key.Delete("Outer", nullptr));
}
