"""ansible-playbook run as the fleet's tests and benchmark run it: its own
configuration, home and temporary files in a folder of the caller's, no
colours, and the play recap read back per host."""

import os
import re
import shutil
import subprocess

ANSIBLE_PLAYBOOK = os.environ.get("VELUNA_ANSIBLE_PLAYBOOK", "ansible-playbook")

# "site1   : ok=1    changed=1    unreachable=0    failed=0 ..."
RECAP_ROW = re.compile(r"^(\S+)\s+:\s+ok=(\d+)\s+changed=(\d+)\s+unreachable=(\d+)\s+failed=(\d+)", re.M)


def recap(output, *counts):
    """Each host's `counts` (of ok, changed, unreachable, failed) in the play
    recap."""
    rows = {m[1]: dict(zip(("ok", "changed", "unreachable", "failed"), map(int, m.groups()[1:])))
            for m in RECAP_ROW.finditer(output)}
    return {host: tuple(row[c] for c in counts) for host, row in rows.items()}


def ansible_environment(folder, **extra):
    """The environment of an ansible-playbook that reads no configuration of
    the user's or the machine's and writes only under `folder`."""
    if not shutil.which(ANSIBLE_PLAYBOOK):
        raise RuntimeError("ansible-playbook is not installed (scripts/setup.sh installs ansible-core)")
    configuration = os.path.join(folder, "ansible.cfg")
    open(configuration, "w").close()
    return dict(os.environ, ANSIBLE_NOCOLOR="1", ANSIBLE_CONFIG=configuration,
                ANSIBLE_HOME=os.path.join(folder, "ansible"),
                ANSIBLE_LOCAL_TEMP=os.path.join(folder, "ansible", "tmp"), **extra)


def play(environment, folder, inventory, playbook, *options, timeout=240):
    """The playbook run to its end: (exit status, what it printed)."""
    done = subprocess.run([ANSIBLE_PLAYBOOK, "-i", inventory, playbook, *options], env=environment, cwd=folder,
                          capture_output=True, text=True, stdin=subprocess.DEVNULL, timeout=timeout)
    return done.returncode, done.stdout + done.stderr
