#pragma once
// Every sync the game asks of the disk goes through here, so that a test or a benchmark can put a
// slow or a watching disk in its place and see where and when the game waits for the disk.
namespace platform {

class DiskSync {
public:
    virtual ~DiskSync() = default;
    // fsync and fdatasync: 0 on success, -1 with errno set.
    virtual int SyncFile(int descriptor) = 0;
    virtual int SyncData(int descriptor) = 0;

    // The one in use; the system's own unless another was put in its place.
    static DiskSync& Current();
    // nullptr brings the system's own back. The caller keeps `sync` alive while it is in use.
    static void Use(DiskSync* sync);
};

// The system calls themselves, for a stand-in that only adds to them.
class SystemDiskSync : public DiskSync {
public:
    int SyncFile(int descriptor) override;
    int SyncData(int descriptor) override;
};

}  // namespace platform
