"""The fleet's playbook and its module (dist/ansible): veluna-cli's report
mapped to the task's changed, failed and diff, and the playbook's wiring run
by ansible-playbook over a stand-in program that prints given reports."""

import json
import os
import sys
import tempfile
import textwrap
import unittest

PLAYBOOK = os.environ["VELUNA_PLAYBOOK"]
sys.path[:0] = [os.path.join(os.path.dirname(PLAYBOOK), "library"),
                os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support")]
import playbookrun  # noqa: E402
import veluna_plan  # noqa: E402


def report(command="plan apply", status=0, changed=False, **lists):
    base = {"command": command, "plan": "site.xlsx", "site": "站点一", "status": status, "changed": changed,
            "differences": [], "items": [], "written": [], "failed": [], "left": [], "warnings": [],
            "message": "消息"}
    base.update(lists)
    return base


DIFF = "plan diff"
LEFT = ["餐桌 12（呼叫器编码 A1B2C3）"]
ONE_DIFFERENCE = ["传呼号 5：地址码 1234567 → 7777777"]


class ReportMappingTest(unittest.TestCase):
    def test_outcomes(self):
        # (case, check mode, walk required, report, changed, failed)
        cases = [
            ("as planned", False, False, report(), False, False),
            ("writes taken", False, False, report(changed=True, written=["传呼号 5"]), True, False),
            ("port refused", False, False, report(status=3), False, True),
            ("bad plan", False, False, report(status=2), False, True),
            ("a write refused after others taken", False, False,
             report(status=1, changed=True, written=["传呼号 5"], failed=["传呼号 6：主机拒绝"]), True, True),
            ("rows left", False, False, report(status=1, left=LEFT), False, False),
            ("rows left, walk required", False, True, report(status=1, left=LEFT), False, True),
            ("not as planned, nothing named", False, False, report(status=1), False, True),
            ("drift", True, False, report(DIFF, status=1, changed=True, differences=ONE_DIFFERENCE), True, False),
            ("no drift", True, False, report(DIFF), False, False),
            ("rows to walk, walk required", True, True, report(DIFF, status=1, changed=True, left=LEFT), True, True),
            ("port refused in check mode", True, False, report(DIFF, status=3), False, True),
        ]
        for case, check_mode, walk_required, given, changed, failed in cases:
            with self.subTest(case):
                result = veluna_plan.outcome(given, check_mode, walk_required)
                self.assertEqual(result["changed"], changed)
                self.assertEqual(result.get("failed", False), failed)
                self.assertEqual(result["msg"], "消息")

    def test_differences_become_the_diff_and_lists_keep_apart_from_ansible_keys(self):
        result = veluna_plan.outcome(report(DIFF, status=1, changed=True, differences=ONE_DIFFERENCE,
                                            failed=[], warnings=["两个传呼号同一地址码"]), True, False)
        self.assertEqual(result["diff"], {"prepared": ONE_DIFFERENCE[0] + "\n"})
        self.assertEqual(result["plan_warnings"], ["两个传呼号同一地址码"])
        self.assertNotIn("warnings", result)
        self.assertNotIn("diff", veluna_plan.outcome(report(), False, False))

    def test_output_that_is_no_report(self):
        for stdout in ["", "读取主机内容成功！\n", "[1, 2]\n", '{"command": "plan apply"}\n']:
            with self.subTest(stdout):
                self.assertIsNone(veluna_plan.parsed_report(stdout))
        result = veluna_plan.unreadable_outcome(127, "", "veluna-cli: not found\n")
        self.assertTrue(result["failed"])
        self.assertEqual(result["msg"], "veluna-cli: not found")

    def test_documentation_reads_as_ansible_doc_reads_it(self):
        import yaml
        options = yaml.safe_load(veluna_plan.DOCUMENTATION)["options"]
        self.assertEqual(sorted(options), ["cli", "lang", "plan", "port", "walk_required"])
        self.assertIn("left", yaml.safe_load(veluna_plan.RETURN))
        yaml.safe_load(veluna_plan.EXAMPLES)

    def test_command_lines(self):
        self.assertEqual(veluna_plan.command_line("veluna-cli", "a.xlsx", "tcp://h:1", True, "en"),
                         ["veluna-cli", "--port", "tcp://h:1", "--lang", "en", "plan", "diff", "a.xlsx", "--json"])
        self.assertEqual(veluna_plan.command_line("veluna-cli", "a.xlsx", "COM2", False),
                         ["veluna-cli", "--port", "COM2", "plan", "apply", "a.xlsx", "--yes", "--no-walk", "--json"])


# Prints the report kept for its port and its command, and keeps its
# arguments beside it.
STAND_IN = textwrap.dedent("""\
    #!/usr/bin/env python3
    import json, sys
    arguments = sys.argv[1:]
    port = arguments[arguments.index("--port") + 1]
    with open(port + ".arguments", "a") as out:
        out.write(json.dumps(arguments) + "\\n")
    with open(port) as reports:
        report = json.load(reports)["plan diff" if "diff" in arguments else "plan apply"]
    print(json.dumps(report, ensure_ascii=False))
    sys.exit(report["status"])
    """)

class PlaybookWiringTest(unittest.TestCase):
    """Each site's reports: (apply, diff) and its inventory variables."""

    SITES = {
        "changed": (report(changed=True, written=["传呼号 5"]),
                    report(DIFF, status=1, changed=True, differences=ONE_DIFFERENCE), {}),
        "left": (report(status=1, left=LEFT), report(DIFF), {}),
        "walk": (report(status=1, left=LEFT), report(DIFF), {"veluna_walk_required": True}),
    }

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="veluna-playbook-")
        root = self.folder.name
        cli = os.path.join(root, "veluna-cli")
        with open(cli, "w") as out:
            out.write(STAND_IN)
        os.chmod(cli, 0o755)
        hosts = {}
        for name, (apply, diff, variables) in self.SITES.items():
            port = os.path.join(root, name + ".port")
            with open(port, "w") as out:
                json.dump({"plan apply": apply, "plan diff": diff}, out, ensure_ascii=False)
            hosts[name] = dict(variables, veluna_port=port, veluna_plan="plans/%s.xlsx" % name)
        hosts["changed"]["veluna_lang"] = "en"
        self.inventory = os.path.join(root, "inventory", "sites.yml")
        os.makedirs(os.path.dirname(self.inventory))
        with open(self.inventory, "w") as out:
            json.dump({"all": {"vars": {"veluna_cli": cli}, "hosts": hosts}}, out)
        self.environment = playbookrun.ansible_environment(root)

    def tearDown(self):
        self.folder.cleanup()

    def play(self, *options):
        return playbookrun.play(self.environment, self.folder.name, self.inventory, PLAYBOOK, *options)[1]

    def arguments(self, name):
        with open(os.path.join(self.folder.name, name + ".port.arguments")) as kept:
            return [json.loads(line) for line in kept]

    def test_apply(self):
        output = self.play()
        self.assertEqual(playbookrun.recap(output, "changed", "failed"),
                         {"changed": (1, 0), "left": (0, 0), "walk": (0, 1)}, output)
        # The rows left are named in the output of the site that keeps going.
        self.assertRegex(output, r"ok: \[left\] => \{\s+\"msg\": \[\s+\"餐桌 12", output)
        # A relative plan is the inventory's; the language is passed on.
        plan = os.path.join(os.path.dirname(self.inventory), "plans", "changed.xlsx")
        self.assertEqual(self.arguments("changed"),
                         [["--port", os.path.join(self.folder.name, "changed.port"), "--lang", "en",
                           "plan", "apply", plan, "--yes", "--no-walk", "--json"]])

    def test_check_mode_diffs_and_shows_the_differences(self):
        output = self.play("--check", "--diff")
        self.assertEqual(playbookrun.recap(output, "changed"), {"changed": (1,), "left": (0,), "walk": (0,)}, output)
        self.assertIn(ONE_DIFFERENCE[0], output)
        for name in self.SITES:
            self.assertEqual([a[a.index("plan") + 1] for a in self.arguments(name)], ["diff"], name)


if __name__ == "__main__":
    unittest.main()
