#include "platform/services/DiskSync.h"

#include <unistd.h>

#include <atomic>

namespace platform {
namespace {

SystemDiskSync systemSync;
std::atomic<DiskSync*> inUse{&systemSync};

}  // namespace

int SystemDiskSync::SyncFile(int descriptor) { return ::fsync(descriptor); }

int SystemDiskSync::SyncData(int descriptor) { return ::fdatasync(descriptor); }

DiskSync& DiskSync::Current() { return *inUse.load(); }

void DiskSync::Use(DiskSync* sync) { inUse.store(sync ? sync : &systemSync); }

}  // namespace platform
