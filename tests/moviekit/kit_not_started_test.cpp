// The kit binds once per process, so these cases run in a fresh child process.
#include "moviekit/Movie.h"
#include "support/child_process.h"
#include "support/media_fixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(KitNotStartedTest, NothingOpensUntilTheEntriesAreBound) {
    if (!fixtures::InChildProcess()) {
        const fixtures::ChildResult child = fixtures::RerunCurrentTestInChild({});
        EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
        return;
    }
    const std::string movie = fixtures::MakeMovie({{fixtures::Codec::Aac, 300}});
    EXPECT_FALSE(mbs::KitStarted());
    EXPECT_TRUE(mbs::OpenMovieFromStringMBS(movie, "tune.mov", "").IsNull());
    EXPECT_EQ(mbs::StringXORMBS("abc", "k"), "");

    mbs::InitPluginEntrypoints();
    ASSERT_TRUE(mbs::KitStarted());
    EXPECT_FALSE(mbs::OpenMovieFromStringMBS(movie, "tune.mov", "").IsNull());
}

}  // namespace
