#!/usr/bin/python3
"""The fleet's playbook on three sites beside one site's plan apply alone:
each site a simulated host behind its own ser2net, erased, its plan the one
of a 40-pager image. Also the engine's own cost: the same run over a
stand-in program that answers at once. Prints the figures in seconds.

    /usr/bin/python3 bench/siteplans_bench.py [BUILD_FOLDER]

Real seconds unless VELUNA_SECOND_MS is set.
"""

import json
import os
import subprocess
import sys
import tempfile
import time

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path[:0] = [os.path.join(SOURCE, "tests", "e2e"), os.path.join(SOURCE, "tests", "support")]
import fleetsites  # noqa: E402
import playbookrun  # noqa: E402

BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(SOURCE, "build"))
CLI = os.path.join(BUILD, "cli", "veluna-cli")
HOSTSIM = os.path.join(BUILD, "hostsim", "veluna-hostsim")
PLAYBOOK = os.path.join(SOURCE, "dist", "ansible", "site-plans.yml")
IMAGES = ["pagers-0.bin", "pagers-1.bin", "pagers-2.bin"]

STAND_IN = ('#!/bin/sh\necho \'{"command": "plan apply", "plan": "", "site": "", "status": 0, '
            '"changed": false, "differences": [], "items": [], "written": [], "failed": [], '
            '"left": [], "warnings": [], "message": ""}\'\n')


def timed(arguments, environment, cwd):
    start = time.monotonic()
    done = subprocess.run(arguments, env=environment, cwd=cwd, capture_output=True, text=True,
                          stdin=subprocess.DEVNULL)
    return time.monotonic() - start, done


def fresh_sites(root, tag, count):
    return [fleetsites.SimulatedSite(HOSTSIM, root, "%s%d" % (tag, i)) for i in range(count)]


def main():
    with tempfile.TemporaryDirectory(prefix="veluna-fleet-bench-") as root:
        environment = playbookrun.ansible_environment(root)
        plans = []
        for i, image in enumerate(IMAGES):
            plans.append(os.path.join(root, "site%d.xlsx" % i))
            subprocess.run([CLI, "plan", "export", os.path.join(SOURCE, "tests", "data", "memory", image),
                            "-o", plans[-1], "--name", "site%d" % i], env=environment, check=True,
                           capture_output=True)
        stand_in = os.path.join(root, "stand-in")
        with open(stand_in, "w") as out:
            out.write(STAND_IN)
        os.chmod(stand_in, 0o755)

        (alone,) = fresh_sites(root, "alone", 1)
        single, done = timed([CLI, "--port", alone.port_text, "plan", "apply", plans[0], "--yes", "--no-walk",
                              "--json"], environment, root)
        alone.stop()
        single_status = done.returncode
        written = len(json.loads(done.stdout)["written"]) if done.stdout else 0

        sites = fresh_sites(root, "site", len(IMAGES))
        inventory = os.path.join(root, "sites.yml")
        fleetsites.write_inventory(inventory, {s.name: (s.port_text, p) for s, p in zip(sites, plans)}, CLI)
        parallel, done = timed([playbookrun.ANSIBLE_PLAYBOOK, "-i", inventory, PLAYBOOK], environment, root)
        for site in sites:
            site.stop()
        recap = [line for line in done.stdout.splitlines() if " : ok=" in line]

        fleetsites.write_inventory(inventory, {s.name: (s.port_text, p) for s, p in zip(sites, plans)},
                                   stand_in)
        engine, _ = timed([playbookrun.ANSIBLE_PLAYBOOK, "-i", inventory, PLAYBOOK], environment, root)

    second = os.environ.get("VELUNA_SECOND_MS", "1000")
    print("second of the waits: %s ms" % second)
    print("one site's plan apply alone:      %7.2f s  (status %d, %d writes)" % (single, single_status, written))
    print("three sites through the playbook: %7.2f s" % parallel)
    for line in recap:
        print("    " + " ".join(line.split()[:5]))
    print("the engine alone (stand-in):      %7.2f s" % engine)
    print("goal: %.2f s (1.5 x one site + the engine); ratio to one site %.2f"
          % (1.5 * single + engine, parallel / single))


if __name__ == "__main__":
    main()
