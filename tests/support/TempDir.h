#pragma once
// A fresh temporary folder per test, removed with everything in it afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ke::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// Fixture with a temporary data folder.
class TempDataDirTest : public ::testing::Test {
protected:
    TempDir dataDir;
};

}  // namespace ke::test
