#include "engine/data/Store.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/data/Files.h"
#include "tests/support/Device.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Stores rising numbers in another process, kills it in mid-stride, and returns the last one that set() came back from.
int lastStoredBeforeKill(const std::string& file, int atLeast) {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    const pid_t writer = fork();
    if (writer == 0) {
        Store store(file);
        for (int number = 1;; ++number) {
            store.set("gold", std::to_string(number));
            if (write(ends[1], &number, sizeof number) < 0) _exit(1);
        }
    }
    close(ends[1]);
    int last = 0;
    while (read(ends[0], &last, sizeof last) > 0) {
        if (last == atLeast) kill(writer, SIGKILL);
    }
    close(ends[0]);
    waitpid(writer, nullptr, 0);
    return last;
}

}  // namespace

TEST(Store, AValueThatWasSetSurvivesAKill) {
    Device device;
    const TemporaryFolder folder;
    for (const int atLeast : {1, 2, 37, 500, 1200}) {
        const int last = lastStoredBeforeKill(folder.path + "save", atLeast);
        ASSERT_GE(last, atLeast);
        EXPECT_THAT(Store(folder.path + "save").get("gold"),
                    testing::AnyOf(std::to_string(last), std::to_string(last + 1)));
    }
    EXPECT_THAT(device.warnings, testing::IsEmpty());
}

TEST(Store, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    Store(file).set("gold", "1");
    const std::string damages[] = {readWholeFile(file)->replace(4096, 64, 64, 'x'), std::string(300, 'y')};
    for (const std::string& damaged : damages) {
        folder.write("save", damaged);
        EXPECT_EQ(Store(file).get("gold"), "");
        Store(file).set("gold", "it's 7");
        EXPECT_EQ(Store(file).get("gold"), "it's 7");
    }
    EXPECT_EQ(readWholeFile(file + ".damaged"), damages[0]);
    EXPECT_EQ(readWholeFile(file + ".damaged-2"), damages[1]);
    EXPECT_THAT(device.warnings, ElementsAre(HasSubstr(file + ".damaged;"), HasSubstr(file + ".damaged-2;")));
}

TEST(Store, WithNowhereToWriteItSaysSoOnceAndKeepsValuesInMemory) {
    Device device;
    Store store("/dev/null/save");
    store.set("gold", "3");
    store.set("life", "2");
    EXPECT_EQ(store.get("gold"), "3");
    EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("will not be saved")));
}
