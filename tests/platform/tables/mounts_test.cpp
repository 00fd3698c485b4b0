// Finding the mount that holds a data folder, and refusing one whose locks stay on one computer.
#include "platform/tables/fixture.h"
#include "platform/tables/mounts.h"
#include "support/disk/mounted_files.h"

#include <cstdlib>

namespace ksw::tables {
namespace {

using testing::mount_line;
using testing::MountedFiles;

/// Sets the setting for tests while it lives, and unsets it afterwards.
struct OneComputerAllowed {
#ifdef _WIN32
    // The setting belongs to the whole process, so each desk made while this object lives runs
    // under it. Keep the object's scope as narrow as the check that needs it.
    OneComputerAllowed() {
        _putenv_s(std::string(one_computer_variable).c_str(), "1");
    }
    ~OneComputerAllowed() {
        _putenv_s(std::string(one_computer_variable).c_str(), "");
    }
#else
    // The last argument of setenv replaces a value that is already there, so the setting is "1"
    // whatever the environment held before.
    OneComputerAllowed() {
        ::setenv(std::string(one_computer_variable).c_str(), "1", 1);
    }
    // Removes the variable and does not put back an earlier value: after the first such object is
    // gone, a value given from outside the test run is gone too.
    ~OneComputerAllowed() {
        ::unsetenv(std::string(one_computer_variable).c_str());
    }
#endif
};

/// The folder's mount is the engine's question only where the system keeps a table of mounts.
#ifdef _WIN32
#define SKIP_WITHOUT_MOUNTS()                                                                                \
    GTEST_SKIP() << "Windows keeps no table of mounts, and its share clients pass their locks"
#else
// Expands to nothing here, so the macro's line in a test is an empty statement and the test runs
// on.
#define SKIP_WITHOUT_MOUNTS()
#endif

// Feeds each line alone through read_mount_table and hands the result to lock_reach. The
// description is the bare kind, unless an option decided the answer, which is then named: the cifs
// rows differ in nobrl, and only the one that has it reads "cifs with nobrl". The nfs row carries
// both nolock and local_lock=all, and nolock is the one named.
TEST(Mounts, EachLineOfTheTableGivesItsPlaceKindAndReach) {
    const struct {
        const char* line;
        const char* point;
        const char* kind;
        LockReach reach;
        const char* described;
    } cases[] = {
        {"32 2 254:0 / / rw,relatime - ext4 /dev/vda rw,discard,no_prefetch_block_bitmaps", "/", "ext4",
         LockReach::computers, "ext4"},
        {"30 28 0:27 / /dev/shm rw,nosuid,nodev - tmpfs tmpfs rw,size=24678060k", "/dev/shm", "tmpfs",
         LockReach::computers, "tmpfs"},
        {"583 471 0:52 / / rw,relatime master:9 - overlay overlay rw,lowerdir=/var/lib/docker/overlay2/l/"
         "QX3U:/var/lib/docker/overlay2/l/7JKD,upperdir=/var/lib/docker/overlay2/4f0e/diff,workdir=/var/lib/"
         "docker/overlay2/4f0e/work",
         "/", "overlay", LockReach::computers, "overlay"},
        {"95 29 0:55 / /mnt/office rw,relatime shared:50 - cifs //fileserver/office "
         "rw,vers=3.1.1,cache=strict,"
         "username=clerk,uid=1000,noforceuid,gid=1000,noforcegid,addr=192.168.1.10,file_mode=0755,dir_mode="
         "0755,"
         "soft,nounix,serverino,mapposix,rsize=4194304,wsize=4194304,bsize=1048576,echo_interval=60,actimeo="
         "1",
         "/mnt/office", "cifs", LockReach::computers, "cifs"},
        {"96 29 0:56 / /mnt/office rw,relatime shared:51 - cifs //fileserver/office "
         "rw,vers=3.1.1,cache=strict,"
         "username=clerk,uid=1000,noforceuid,gid=1000,noforcegid,addr=192.168.1.10,file_mode=0755,dir_mode="
         "0755,"
         "soft,nounix,serverino,mapposix,nobrl,rsize=4194304,wsize=4194304,bsize=1048576,echo_interval=60",
         "/mnt/office", "cifs", LockReach::this_computer, "cifs with nobrl"},
        {"101 29 0:57 / /srv/cases rw,relatime shared:52 - nfs4 nas:/export/cases rw,vers=4.2,rsize=1048576,"
         "wsize=1048576,namlen=255,hard,proto=tcp,timeo=600,retrans=2,sec=sys,clientaddr=192.168.1.20,"
         "local_lock=none,addr=192.168.1.5",
         "/srv/cases", "nfs4", LockReach::computers, "nfs4"},
        {"102 29 0:58 / /srv/cases rw,relatime shared:53 - nfs4 nas:/export/cases rw,vers=4.2,rsize=1048576,"
         "wsize=1048576,namlen=255,hard,proto=tcp,timeo=600,retrans=2,sec=sys,clientaddr=192.168.1.20,"
         "local_lock=all,addr=192.168.1.5",
         "/srv/cases", "nfs4", LockReach::this_computer, "nfs4 with local_lock=all"},
        {"103 29 0:59 / /srv/old rw,relatime shared:54 - nfs nas:/export/old rw,vers=3,rsize=1048576,"
         "wsize=1048576,namlen=255,hard,nolock,proto=tcp,timeo=600,retrans=2,sec=sys,mountaddr=192.168.1.5,"
         "mountvers=3,mountport=20048,mountproto=udp,local_lock=all,addr=192.168.1.5",
         "/srv/old", "nfs", LockReach::this_computer, "nfs with nolock"},
        {"110 29 0:60 / /home/clerk/office rw,nosuid,nodev,relatime shared:55 - fuse.sshfs "
         "clerk@fileserver:/srv/office rw,user_id=1000,group_id=1000",
         "/home/clerk/office", "fuse.sshfs", LockReach::this_computer, "fuse.sshfs"},
        {"50 32 0:44 / /mnt/kestrowe-share/first rw,nosuid,nodev,relatime - fuse.smbnetfs smbnetfs "
         "rw,user_id=0,group_id=0,allow_other",
         "/mnt/kestrowe-share/first", "fuse.smbnetfs", LockReach::this_computer, "fuse.smbnetfs"},
        {"120 29 0:62 / /run/user/1000/gvfs rw,nosuid,nodev,relatime shared:60 - fuse.gvfsd-fuse gvfsd-fuse "
         "rw,user_id=1000,group_id=1000",
         "/run/user/1000/gvfs", "fuse.gvfsd-fuse", LockReach::this_computer, "fuse.gvfsd-fuse"},
        {"130 29 0:64 / /mnt/office\\040files rw,relatime shared:62 - cifs //fileserver/office\\040files "
         "rw,vers=3.0,cache=strict,nobrl,addr=192.168.1.10",
         "/mnt/office files", "cifs", LockReach::this_computer, "cifs with nobrl"},
        {"140 29 0:66 / /mnt/cases rw,relatime - 9p cases rw,cache=5,access=client,msize=512000,trans=virtio",
         "/mnt/cases", "9p", LockReach::untried, "9p"},
        // The older table, /proc/mounts, has the options of both kinds in one field.
        {"//fileserver/office /mnt/office cifs rw,relatime,vers=3.1.1,cache=strict,nobrl,addr=192.168.1.10 0 "
         "0",
         "/mnt/office", "cifs", LockReach::this_computer, "cifs with nobrl"},
    };
    for (const auto& mount : cases) {
        const std::vector<Mount> mounts = read_mount_table(mount.line);
        // Has to stop the test on a mismatch, since the checks below index mounts[0], which an
        // empty vector does not have.
        ASSERT_EQ(mounts.size(), 1U) << mount.line;
        // The point is compared in its decoded form: the table writes a space as \040, so
        // /mnt/office\040files must come back as "/mnt/office files" to match a real path.
        EXPECT_EQ(mounts[0].point, mount.point) << mount.line;
        EXPECT_EQ(mounts[0].kind, mount.kind) << mount.line;
        const MountReach reach = lock_reach(mounts[0]);
        EXPECT_EQ(reach.reach, mount.reach) << mount.line;
        EXPECT_EQ(reach.described, mount.described) << mount.line;
    }
    // The source is decoded as well as the point: octal 134 is 92, the backslash. This line also
    // has no optional field such as shared:50 before the lone dash, so the kind and source must be
    // found by the dash and not by a fixed count of fields.
    EXPECT_EQ(read_mount_table("130 29 0:64 / /mnt/a\\040b rw - cifs //server/a\\134b rw")[0].source,
              "//server/a\\b");
    // Blank lines and malformed ones are passed over without an error. The words here number six,
    // as many as the fields of the /proc/mounts line above, so a count of fields alone would not
    // turn them away.
    EXPECT_THAT(read_mount_table("\nnot a line of the table\n\n"), IsEmpty());
}

TEST(Mounts, TheDeepestPointThatHoldsThePlaceIsItsMount) {
    // The order of the lines matters: /mnt/office is mounted twice, and the later mount hides the
    // earlier, so fuse.smbnetfs is expected and never cifs. The deeper /mnt/office/cases still
    // wins for what lies in it, though its line comes before the second /mnt/office.
    const std::vector<Mount> mounts = read_mount_table("1 0 0:1 / / rw - ext4 /dev/sda1 rw\n"
                                                       "2 1 0:2 / /mnt/office rw - cifs //a/office rw\n"
                                                       "3 1 0:3 / /mnt/office\\040files rw - nfs4 b:/x rw\n"
                                                       "4 2 0:4 / /mnt/office/cases rw - fuse.sshfs c:/ rw\n"
                                                       "5 1 0:5 / /mnt/office rw - fuse.smbnetfs d rw\n");
    // Points are matched by whole folder names, not by leading characters: /mnt/office/casesold is
    // not in /mnt/office/cases and falls back to /mnt/office, and /mnt/officex falls back to the
    // root.
    const struct {
        const char* place;
        const char* kind;
    } cases[] = {{"/mnt/office", "fuse.smbnetfs"},
                 {"/mnt/office/letters", "fuse.smbnetfs"},
                 {"/mnt/office/cases/2010", "fuse.sshfs"},
                 {"/mnt/office/casesold", "fuse.smbnetfs"},
                 {"/mnt/officex", "ext4"},
                 {"/mnt/office files/data", "nfs4"},
                 {"/home/clerk", "ext4"}};
    for (const auto& place : cases) {
        const std::optional<Mount> mount = mount_holding(mounts, place.place);
        ASSERT_TRUE(mount) << place.place;
        EXPECT_EQ(mount->kind, place.kind) << place.place;
    }
    // Without a line for the root, a place outside the listed points has no mount, and the answer
    // is an empty optional.
    EXPECT_FALSE(mount_holding(read_mount_table("2 1 0:2 / /mnt/office rw - cifs //a/office rw"), "/home"));
}

TEST_F(TablesTest, AFolderWhoseLocksStayOnThisComputerIsRefusedBeforeAnythingIsWritten) {
    SKIP_WITHOUT_MOUNTS();
    const std::string folder_name = folder.string();
    // The whole message, which only the first case checks in full; the others look for the part
    // that names their kind and option.
    const std::string words =
        "The data folder " + folder_name +
        " is on a mount of the kind fuse.sshfs, which keeps its locks on this computer, so "
        "two desks on two computers could write over each other's saves: mount the "
        "share with the system's SMB client, `mount -t cifs`, without `nobrl`, and "
        "open the folder there.";
    const struct {
        std::string line;
        std::string refusal;
    } cases[] = {
        {mount_line(folder, "fuse.sshfs", "clerk@server:/office", "rw,user_id=0"), words},
        {mount_line(folder.parent_path(), "cifs", "//server/office", "rw,vers=3.0,nobrl"),
         "kind cifs with nobrl, which keeps"},
        {mount_line(folder, "nfs4", "nas:/office", "rw,vers=4.2,local_lock=posix"),
         "kind nfs4 with local_lock=posix, which keeps"},
        {mount_line(folder, "cifs", "//server/office", "rw,vers=3.0"), ""},
        {mount_line(folder, "nfs4", "nas:/office", "rw,vers=4.2,local_lock=flock"), ""},
        {mount_line(folder, "9p", "office", "rw,trans=virtio"), ""},
    };
    // Made once, ahead of the loop, because each case opens this same table in the same folder.
    make("people", {"Adams"});
    for (const auto& mount : cases) {
        // The root's line comes first in each table, so the folder always has a mount to fall back
        // on and the case's line must win by depth. The nobrl case mounts the parent folder, so
        // there the data folder lies inside the mount and is not its point.
        MountedFiles files("1 0 0:1 / / rw - ext4 /dev/sda1 rw\n" + mount.line);
        const auto journal_before = contents(folder / "tables.jnl");
        // Stands outside the try block: making the desk must succeed on a refused mount too, and
        // the refusal comes from open. The desk is asked for its mount after that.
        Database desk(folder, files);
        if (mount.refusal.empty()) {
            EXPECT_EQ(names(desk.open("people")), "Adams") << mount.line;
            continue;
        }
        try {
            std::ignore = desk.open("people");
            // Reached only if open did not throw. It records the failure without leaving the test,
            // so the remaining mounts are still tried.
            ADD_FAILURE() << "opened on " << mount.line;
        } catch (const LocksStayLocal& refused) {
            EXPECT_THAT(refused.what(), HasSubstr(mount.refusal));
            EXPECT_EQ(refused.folder(), folder_name);
        }
        // The copy in journal_before was taken before the desk was made, so this covers both its
        // making and the refused open.
        EXPECT_EQ(contents(folder / "tables.jnl"), journal_before) << mount.line;
        EXPECT_EQ(desk.mount().reach, LockReach::this_computer);

        // Set before test_desk is made and gone at the end of this pass, so the next case's first
        // desk meets the refusal again. The same mount that was just refused must now open.
        const OneComputerAllowed for_tests;
        Database test_desk(folder, files);
        EXPECT_EQ(names(test_desk.open("people")), "Adams") << mount.line;
    }
}

// An untried kind is no refusal: the desk can be made and asked for its mount, and the doubt is
// put in words by untried_mount_text from the folder and that answer.
TEST_F(TablesTest, AMountOfAnUntriedKindOpensAndIsNamedWithTheCure) {
    SKIP_WITHOUT_MOUNTS();
    // The data folder is itself the mount point here, so the table needs no line for the root.
    MountedFiles files(mount_line(folder, "9p", "office", "rw,trans=virtio"));
    const Database desk(folder, files);
    const MountReach mount = desk.mount();
    EXPECT_EQ(mount.reach, LockReach::untried);
    EXPECT_EQ(
        untried_mount_text(folder, mount),
        "The data folder " + folder.string() +
            " is on a mount of the kind 9p, on which Kestrowe has not been tried: whether its locks reach "
            "the desks of other computers is not known. If desks on other computers open it, mount the "
            "share with the system's SMB client, `mount -t cifs`, without `nobrl`, and open the folder "
            "there.");
}

} // namespace
} // namespace ksw::tables
