"""The fleet's playbook (dist/ansible/site-plans.yml) run by ansible-playbook
against three simulated sites, each behind its own ser2net, and a fourth
whose port nothing listens on: the plans applied, applied again, and the
drift report of check mode after one host has drifted."""

import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.join(HERE, "..", "support")]
import fleetsites  # noqa: E402
import playbookrun  # noqa: E402

CLI = os.environ["VELUNA_CLI"]
HOSTSIM = os.environ["VELUNA_HOSTSIM"]
PLAYBOOK = os.environ["VELUNA_PLAYBOOK"]
MEMORY = os.environ["VELUNA_MEMORY_FIXTURES"]

# The subject is the sequence, not the waits' length.
SECOND_MS = "500"

# Three sites with a host each, from the three pager images; site4's port
# refuses every connection.
SITES = {"site1": "pagers-0.bin", "site2": "pagers-1.bin", "site3": "pagers-2.bin"}
UNREACHABLE = "site4"

# What drifts on site2's host after the plans are applied.
DRIFTED_PAGER = "5"
DRIFTED_ADDRESS = "7777777"

FATAL = re.compile(r"^fatal: \[(\S+)\]: FAILED! => (\{.*\})$", re.M)


def fatal_results(output):
    """The failed hosts' task results."""
    return {m[1]: json.loads(m[2]) for m in FATAL.finditer(output)}


class SitePlansPlaybookTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="veluna-fleet-")
        root = cls.folder.name
        cls.environment = playbookrun.ansible_environment(root, VELUNA_SECOND_MS=SECOND_MS)
        # The inventory and its plans, as a group keeps them in a repository.
        cls.inventory = os.path.join(root, "inventory", "sites.yml")
        os.makedirs(os.path.join(root, "inventory", "plans"))
        cls.sites = {}
        try:
            for name in SITES:
                cls.sites[name] = fleetsites.SimulatedSite(HOSTSIM, root, name)
            cls.refused = fleetsites.RefusedLoopbackPort()
        except Exception:
            cls.tearDownClass()
            raise
        entries = {}
        for name, image in SITES.items():
            plan = os.path.join("plans", name + ".xlsx")
            cls.cli("plan", "export", os.path.join(MEMORY, image), "-o",
                    os.path.join(root, "inventory", plan), "--name", name)
            entries[name] = (cls.sites[name].port_text, plan)
        entries[UNREACHABLE] = (cls.refused.port_text, os.path.join("plans", "site1.xlsx"))
        fleetsites.write_inventory(cls.inventory, entries, CLI)

    @classmethod
    def tearDownClass(cls):
        for site in cls.sites.values():
            site.stop()
        if hasattr(cls, "refused"):
            cls.refused.close()
        cls.folder.cleanup()

    @classmethod
    def cli(cls, *arguments, statuses=(0,)):
        done = subprocess.run([CLI, *arguments], env=cls.environment, capture_output=True, text=True,
                              stdin=subprocess.DEVNULL, timeout=120)
        if done.returncode not in statuses:
            raise AssertionError("veluna-cli %s: status %d\n%s%s"
                                 % (" ".join(arguments), done.returncode, done.stdout, done.stderr))
        return done.stdout

    def play(self, *options):
        status, output = playbookrun.play(self.environment, self.folder.name, self.inventory, PLAYBOOK, *options)
        # 2: some host failed (site4, whose port refuses).
        self.assertEqual(status, 2, output)
        return output

    def assertRecap(self, output, changed):
        expected = {name: (int(name in changed), 0, 0) for name in SITES}
        expected[UNREACHABLE] = (0, 0, 1)
        self.assertEqual(playbookrun.recap(output, "changed", "unreachable", "failed"), expected, output)
        failed = fatal_results(output)
        self.assertEqual(list(failed), [UNREACHABLE], output)
        self.assertEqual(failed[UNREACHABLE]["status"], 3, output)
        self.assertTrue(failed[UNREACHABLE]["msg"], output)

    def assertNothingWritten(self):
        for name, site in self.sites.items():
            self.assertEqual(site.writes(), [], name)

    def test_plans_applied_then_followed_then_a_drift_reported_alone(self):
        output = self.play()
        self.assertRecap(output, changed=SITES)
        for name, site in self.sites.items():
            self.assertTrue(site.writes(), name)

        output = self.play()
        self.assertRecap(output, changed=())
        self.assertNothingWritten()

        self.cli("--port", self.sites["site2"].port_text, "pager", "set", DRIFTED_PAGER, DRIFTED_ADDRESS,
                 "--model", "数字新型", "--rate", "512")
        self.sites["site2"].requests()

        output = self.play("--check", "--diff")
        self.assertRecap(output, changed={"site2"})
        self.assertNothingWritten()
        # The drift in the typed display's words, for site2 only.
        self.assertEqual(output.count(DRIFTED_ADDRESS), 1, output)

        # Each host holds its plan, but for the drift: the memory the hosts
        # save on exit against the plans.
        for site in self.sites.values():
            site.stop()
        for name, site in self.sites.items():
            report = json.loads(self.cli("plan", "diff", os.path.join(os.path.dirname(self.inventory), "plans",
                                                                      name + ".xlsx"),
                                         site.memory_path, "--json", statuses=(0, 1)))
            keys = [item["key"] for item in report["items"]]
            self.assertEqual(keys, [DRIFTED_PAGER] if name == "site2" else [], report)


if __name__ == "__main__":
    unittest.main()
