/*
 * Each test runs inside a freshly emptied directory under TestFolderPath, made current in SetUp
 * and left again in TearDown, so relative paths such as the default "sudoku.db" land there. The
 * helpers read and write whole files as raw bytes and build library records from kPuzzleBytes
 * copies of one digit plus a comment field. Write permission is given back before removal, so
 * tests that make files read-only are still cleaned up.
 */
#pragma once
// A fresh temporary directory as the current directory for each test, and
// helpers to build and inspect library files.
#include "puzzle_store.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = TestFolderPath("sudoku_store_");
        // Making entries writable before removing them keeps a read-only file left by an earlier
        // run from blocking the removal.
        MakeWritable();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }

    void TearDown() override
    {
        // The previous directory is made current again before dir_ is removed, so the process
        // never sits in a deleted directory.
        std::filesystem::current_path(previous_);
        MakeWritable();
        std::filesystem::remove_all(dir_);
    }

    static std::string ReadBytes(const std::string& path = "sudoku.db")
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteBytes(const std::string& bytes, const std::string& path = "sudoku.db")
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // A record of the library: a puzzle of `digit` at every square.
    static std::string Record(char digit, std::string_view comment)
    {
        return std::string(kPuzzleBytes, digit) + MakeCommentField(comment);
    }

    // Records(2) gives a record of all '1' with "comment 1", then one of all '2' with "comment 2".
    static std::string Records(int count)
    {
        std::string bytes;
        for (int i = 0; i < count; ++i)
            bytes += Record(static_cast<char>('1' + i), "comment " + std::to_string(i + 1));
        return bytes;
    }

    static bool Exists(const std::string& path)
    {
        return std::filesystem::exists(path);
    }

    static void SetReadOnly(const std::string& path)
    {
        using std::filesystem::perms;
        std::filesystem::permissions(path, perms::owner_write | perms::group_write | perms::others_write,
                                     std::filesystem::perm_options::remove);
    }

private:
    void MakeWritable()
    {
        std::error_code ignored;
        // On the first SetUp the directory does not exist yet, so there is nothing to change.
        if (!std::filesystem::exists(dir_, ignored))
            return;
        // The iterator yields only the entries under dir_, not dir_ itself, and every error is
        // ignored.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ignored);
    }

    std::filesystem::path dir_;
    std::filesystem::path previous_;
};
