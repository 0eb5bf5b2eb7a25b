#pragma once
// The folder of the running test's own in the temporary directory, named
// after the test's suite and name as one plain file name (a parameterised
// test's '/' too), so that the test removes all it made by removing it.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

inline std::filesystem::path TestFolderPath(const std::string& prefix)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = prefix + info->test_suite_name() + "_" + info->name();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return std::filesystem::temp_directory_path() / name;
}
