#pragma once
// File permissions that hold in tests run as root: while it lives, this
// thread gives up the capabilities that let root read and write past a
// file's permission bits and act as any file's owner (a sticky folder's
// rule) (it keeps them permitted and takes them back).
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace veluna::test {

class PermissionsApply {
public:
    PermissionsApply()
    {
        if (geteuid() != 0) {
            applies_ = true;
            return;
        }
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER);
        applies_ = syscall(SYS_capset, &header_, lowered) == 0;
        lowered_ = applies_;
    }
    ~PermissionsApply()
    {
        if (lowered_)
            syscall(SYS_capset, &header_, saved_);
    }
    PermissionsApply(const PermissionsApply &) = delete;
    PermissionsApply &operator=(const PermissionsApply &) = delete;

    // False: running as root without a way to lower the capabilities.
    bool applies() const { return applies_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
    bool applies_ = false;
    bool lowered_ = false;
};

} // namespace veluna::test
