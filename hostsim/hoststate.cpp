/*
 * Builds the erased memories from which a new host state starts, and splits caller codes into the
 * bytes sent by radio.
 */
#include "hoststate.h"

namespace veluna::hostsim {

using namespace memmap;

QByteArray callerCodeBytes(CallerCode code)
{
    // Each cast to char keeps the low 8 bits, so 0xA1B2C3 becomes A1 B2 C3 and anything above 24
    // bits is dropped.
    QByteArray bytes(3, '\0');
    bytes[0] = char(code >> 16);
    bytes[1] = char(code >> 8);
    bytes[2] = char(code);
    return bytes;
}

QByteArray erasedHostMemory()
{
    return QByteArray(kHostSize, char(kErased));
}

QByteArray erasedReceiverMemory()
{
    QByteArray memory(kReceiverSize, char(kErased));
    memory[receiver::kNumber] = char(kReceiverNumberErased);
    return memory;
}

HostState::HostState()
{
    eraseHost();
    eraseReceiver(Receiver::Internal);
    eraseReceiver(Receiver::External);
}

void HostState::eraseHost()
{
    host = erasedHostMemory();
    repeater.clear();
    urgeDishes.clear();
}

void HostState::eraseReceiver(Receiver which)
{
    receiver(which) = erasedReceiverMemory();
}

int HostState::tableCount() const
{
    return host::tableRecordsInUse(at(host::kTableCount));
}

} // namespace veluna::hostsim
