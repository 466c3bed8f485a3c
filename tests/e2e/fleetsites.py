"""Simulated restaurant sites for the fleet's playbook: each a veluna-hostsim
behind a ser2net of its own on a loopback port, and an inventory naming them.

    site = SimulatedSite(hostsim, folder, "site1")   # serving once built
    site.port_text                                   # "tcp://127.0.0.1:<port>"
    site.requests()                                  # command bytes the host heard
    site.stop()                                      # the host's memory saved
"""

import json
import os
import shutil
import socket
import subprocess
import time

START_BOUND_S = 5.0
SER2NET_TRIES = 5

# Requests that only read the host's or a receiver's memory.
READ_COMMANDS = {0x0D, 0x0E}


def ser2net_program():
    for folder in ("/usr/sbin", "/usr/bin", "/sbin"):
        path = os.path.join(folder, "ser2net")
        if os.access(path, os.X_OK):
            return path
    found = shutil.which("ser2net")
    if not found:
        raise RuntimeError("ser2net is not installed (scripts/setup.sh installs it)")
    return found


def picked_loopback_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def socket_inodes(pid):
    inodes = set()
    folder = "/proc/%d/fd" % pid
    for name in os.listdir(folder):
        try:
            target = os.readlink(os.path.join(folder, name))
        except OSError:
            continue
        if target.startswith("socket:["):
            inodes.add(target[len("socket:["):-1])
    return inodes


def listens_on(pid, port):
    """True when process `pid` itself listens on 127.0.0.1:`port`: a listener
    there of anyone else's does not count."""
    local = "0100007F:%04X" % port
    try:
        with open("/proc/net/tcp") as table:
            rows = [line.split() for line in table.readlines()[1:]]
        inodes = socket_inodes(pid)
    except OSError:
        return False
    return any(r[1] == local and r[3] == "0A" and r[9] in inodes for r in rows)


class Ser2Net:
    """Debian's ser2net in front of `device`, raw TCP on 127.0.0.1. A port
    picked by the system is free only until someone binds it, so a server
    that does not come to listen on its port itself is ended and started
    again on another."""

    def __init__(self, device, folder):
        self.folder = folder
        self.log_path = os.path.join(folder, "ser2net.log")
        for _ in range(SER2NET_TRIES):
            self.port = picked_loopback_port()
            self.process = self._started(device)
            if self._listening():
                return
            self.stop()
        raise RuntimeError("ser2net did not listen: " + self.log())

    def _started(self, device):
        configuration = os.path.join(self.folder, "ser2net.yaml")
        with open(configuration, "w") as out:
            out.write("connection: &host\n"
                      "  accepter: tcp,127.0.0.1,%d\n"
                      "  connector: serialdev,%s,9600n81,local\n"
                      "  options:\n"
                      "    kickolduser: true\n"
                      "    mdns: false\n" % (self.port, device))
        # Foreground, no UUCP lock, a pid file of its own, no control port.
        with open(self.log_path, "a") as log:
            return subprocess.Popen([ser2net_program(), "-n", "-u", "-c", configuration,
                                     "-P", os.path.join(self.folder, "ser2net.pid")],
                                    stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)

    def _listening(self):
        deadline = time.monotonic() + START_BOUND_S
        while time.monotonic() < deadline and self.process.poll() is None:
            if listens_on(self.process.pid, self.port):
                return True
            time.sleep(0.01)
        return False

    def log(self):
        with open(self.log_path, errors="replace") as log:
            return log.read()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class RefusedLoopbackPort:
    """A loopback port bound and held but never listened on: a connection is
    refused, and nobody else can take the port while the object lives."""

    def __init__(self):
        self._socket = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self._socket.bind(("127.0.0.1", 0))
        self.port_text = "tcp://127.0.0.1:%d" % self._socket.getsockname()[1]

    def close(self):
        self._socket.close()


class SimulatedSite:
    """veluna-hostsim on a pseudo-terminal, its log and its memory on exit in
    `folder`/`name`, behind a ser2net of its own."""

    def __init__(self, hostsim, folder, name):
        self.name = name
        self.folder = os.path.join(folder, name)
        os.makedirs(self.folder)
        self.memory_path = os.path.join(self.folder, "memory.bin")
        self.log_path = os.path.join(self.folder, "hostsim.log")
        with open(self.log_path, "w") as log:
            self.host = subprocess.Popen([hostsim, "--save", self.memory_path], stdout=subprocess.PIPE,
                                         stderr=log, stdin=subprocess.DEVNULL, text=True)
        self.device = self.host.stdout.readline().strip()
        if not self.device.startswith("/dev/"):
            self.host.kill()
            raise RuntimeError("veluna-hostsim gave no device: " + self.device)
        self.server = Ser2Net(self.device, self.folder)
        self.port_text = "tcp://127.0.0.1:%d" % self.server.port
        self._heard_before = 0

    def requests(self):
        """The command byte of each request the host heard since the last
        call, in order."""
        with open(self.log_path) as log:
            lines = log.readlines()
        heard = [line for line in lines if " <- " in line]
        new, self._heard_before = heard[self._heard_before:], len(heard)
        # "HH:MM:SS.mmm <- 55 55 AA 01 <command> <length> ..."
        return [int(line.split(" <- ")[1].split()[4], 16) for line in new]

    def writes(self):
        """The requests heard since the last call that were not reads."""
        return [command for command in self.requests() if command not in READ_COMMANDS]

    def stop(self):
        """Ends the server and the host; the host saves its memory."""
        self.server.stop()
        if self.host.poll() is None:
            self.host.terminate()
            self.host.wait(10)


def write_inventory(path, sites, cli):
    """An inventory of `sites` (name -> (port text, plan path)); JSON, which
    the YAML inventory reads."""
    hosts = {name: {"veluna_port": port, "veluna_plan": plan} for name, (port, plan) in sites.items()}
    inventory = {"all": {"vars": {"veluna_cli": cli}, "hosts": hosts}}
    with open(path, "w") as out:
        json.dump(inventory, out, ensure_ascii=False, indent=2)
