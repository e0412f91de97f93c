// Start-up makes the one catalogue through its hook and the catalogue
// settles later, without start-up waiting for it.
#include "CoreTestEnv.h"

#include "Code/Libreria.h"
#include "Code/LibreriaListing.h"

#include <QCoreApplication>

class LibreriaCoreWiringTest : public CoreTestEnv {};

TEST_F(LibreriaCoreWiringTest, StartupHookCreatesAndLoadsTheCatalogueWhichSettlesAfterStartup)
{
    bool installerRan = false;
    Code::StartupHooks hooks;
    // Creates the catalogue, starts its listings and hands it over without settling them. The
    // installer hook only sets a flag, which shows that load already ran inside start-up.
    hooks.startLibreria = [&] {
        Code::LibreriaHooks libHooks;
        libHooks.installSampleScenes = [&](Code::Libreria&) { installerRan = true; };
        auto lib = std::make_shared<Code::Libreria>(libHooks);
        lib->load();
        return lib;
    };
    startCore(hooks);
    ASSERT_TRUE(Code::Core::isStarted());
    Code::Libreria* lib = Code::Core::libreria();
    ASSERT_NE(lib, nullptr);
    EXPECT_TRUE(installerRan);
    EXPECT_GT(lib->operationWorking(), 0) << "start-up does not wait for the listings";

    // Each round lets the workers finish, delivers their reports on this thread and advances one
    // frame. The limit of 100 rounds turns a listing that never settles into a failed check
    // instead of a hang.
    for (int round = 0; round < 100 && lib->operationWorking() > 0; ++round) {
        Code::FolderLister::waitForWorkers();
        QCoreApplication::sendPostedEvents();
        rt().advanceFrames(1);
    }
    EXPECT_TRUE(lib->Ready());
    EXPECT_EQ(lib->puppets.size(), 56u);
    EXPECT_FALSE(lib->oggetti.empty());
}
