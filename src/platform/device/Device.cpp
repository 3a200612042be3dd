/*
 * Registers the one device on construction, hands it out through Get and forgets it on
 * destruction. Posted events queue up until the concrete device takes them.
 */
#include "platform/device/Device.h"

#include <stdexcept>

namespace twofold {
namespace {

Device* current = nullptr;

}  // namespace

Device& Device::Get() {
    if (!current) throw std::logic_error("There is no device: create an Engine first");
    return *current;
}

Device::Device() {
    // Throwing here skips the destructor, so the device that is already registered stays so.
    if (current) throw std::logic_error("There is a device already");
    current = this;
}

Device::~Device() {
    current = nullptr;
}

void Device::Post(const DeviceEvent& event) {
    posted_.push_back(event);
}

std::unique_ptr<FileDialog> FileDialog::Show(const FileRequest& request) {
    return Device::Get().ShowFileDialog(request);
}

}  // namespace twofold
