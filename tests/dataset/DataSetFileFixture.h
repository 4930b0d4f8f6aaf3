#pragma once

#include "dataset/BXRCalc.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Per-test folder, isolated profile and a fixed clock for the data-set file tests.
class DataSetFileTest : public ::testing::Test
{
protected:
    DataSetFileTest() : m_clock(2025, 6, 30, 12, 34, 56) {}

    void SetUp() override
    {
        m_dir = m_profile.root() / "files";
        std::filesystem::create_directories(m_dir);
    }

    static std::string fixture(const std::string &name)
    {
        return std::string(BXR_TEST_DATA_DIR) + "/dataset/" + name;
    }
    std::string temp(const std::string &name) const { return (m_dir / name).string(); }

    static std::string readBytes(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void writeBytes(const std::string &path, const std::string &bytes)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    // What a new data set looks like (NewDataSet): free answer, its one answer attribute, nothing
    // else.
    static void expectNewDataSet(const CBXRCalc &calc)
    {
        EXPECT_EQ(calc.GetWtpType(), 0);
        ASSERT_EQ(calc.GetAttributeCount(), 1);
        EXPECT_EQ(calc.GetAttribute(0)->GetName(), "支払意思額回答");
        EXPECT_EQ(calc.GetRecordCount(), 0);
        EXPECT_EQ(calc.GetPopulationCount(), 0);
        EXPECT_EQ(calc.GetSurveyName(), "");
        EXPECT_EQ(calc.GetFilePath(), "");
        EXPECT_FALSE(calc.IsModified());
    }

    IsolatedProfile m_profile;
    FixedClock m_clock;
    std::filesystem::path m_dir;
};
