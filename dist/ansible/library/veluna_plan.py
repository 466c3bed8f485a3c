#!/usr/bin/python3
# -*- coding: utf-8 -*-
# Brings a restaurant's host unit to its site plan through veluna-cli, or in
# check mode compares the two and writes nothing. The program's JSON report
# decides the task's changed, failed and diff.

DOCUMENTATION = r"""
module: veluna_plan
short_description: A restaurant's host unit brought to its site plan
description:
  - Runs C(veluna-cli plan apply PLAN --yes --no-walk --json) on the control
    node against the host unit behind I(port), and reports the site changed
    exactly when the host took a write.
  - In check mode runs C(veluna-cli plan diff PLAN --json) instead; the host
    is read and nothing is written; the site is changed when applying would
    write something. With C(--diff) the differences are shown in the words of
    Veluna's typed display.
  - Table callers still to be bound need a key press at the table; they are
    left and returned in C(left), and fail the site only when
    I(walk_required) is set.
options:
  port:
    description: The host unit's port, C(tcp://HOST:PORT), C(rfc2217://HOST:PORT), a device path or COM1 to COM9.
    type: str
    required: true
  plan:
    description: The site plan workbook (.xlsx).
    type: path
    required: true
  cli:
    description: The veluna-cli program, by name on the PATH or by path.
    type: str
    default: veluna-cli
  lang:
    description: The language of Veluna's words, zh or en; by default the control node's locale decides.
    type: str
    choices: [zh, en]
  walk_required:
    description: Fail the site when table callers are left for a key press.
    type: bool
    default: false
"""

EXAMPLES = r"""
- name: The host unit follows the site plan
  veluna_plan:
    port: tcp://10.20.1.5:4001
    plan: plans/site-017.xlsx
"""

RETURN = r"""
site:
  description: The site's name in the plan.
  type: str
status:
  description: veluna-cli's exit status (0 as planned, 1 differs or not all as planned, 2 bad plan, 3 port).
  type: int
differences:
  description: What differed (apply) or would change (check mode), one line each.
  type: list
  elements: str
items:
  description: One per difference, with item, key, plan and host.
  type: list
  elements: dict
written:
  description: Each write the host took.
  type: list
  elements: str
failed_writes:
  description: Each write refused or unanswered, with why.
  type: list
  elements: str
left:
  description: The table rows that need a key press at a table.
  type: list
  elements: str
plan_warnings:
  description: The plan's cross-checks.
  type: list
  elements: str
"""

import json

from ansible.module_utils.basic import AnsibleModule

# The report's lists, and the result's names for them (the task's own
# "failed" and "warnings" are Ansible's).
REPORT_LISTS = {
    "differences": "differences",
    "items": "items",
    "written": "written",
    "failed": "failed_writes",
    "left": "left",
    "warnings": "plan_warnings",
}

# The statuses after which the report is trusted to say what happened.
FINISHED_STATUSES = (0, 1)


def command_line(cli, plan, port, check_mode, lang=None):
    """The program and its arguments: a diff in check mode, else an apply."""
    argv = [cli, "--port", port]
    if lang:
        argv += ["--lang", lang]
    if check_mode:
        return argv + ["plan", "diff", plan, "--json"]
    return argv + ["plan", "apply", plan, "--yes", "--no-walk", "--json"]


def parsed_report(stdout):
    """The one JSON object the program printed, or None."""
    try:
        report = json.loads(stdout)
    except ValueError:
        return None
    if not isinstance(report, dict) or not isinstance(report.get("status"), int):
        return None
    return report


def fails(report, check_mode, walk_required):
    """True when the report makes the site fail."""
    status = report["status"]
    if status not in FINISHED_STATUSES or report.get("failed"):
        return True
    if walk_required and report.get("left"):
        return True
    # An apply ends with 1 only for what it names: a failed write or a row left.
    return not check_mode and status == 1 and not report.get("left")


def outcome(report, check_mode, walk_required):
    """The task's result from the program's report."""
    result = {
        "changed": bool(report.get("changed")),
        "status": report["status"],
        "site": report.get("site", ""),
        "msg": report.get("message", ""),
    }
    for key, name in REPORT_LISTS.items():
        result[name] = list(report.get(key) or [])
    if result["differences"]:
        result["diff"] = {"prepared": "\n".join(result["differences"]) + "\n"}
    if fails(report, check_mode, walk_required):
        result["failed"] = True
    return result


def unreadable_outcome(rc, stdout, stderr):
    """The result when the program printed no report (not found, crashed)."""
    said = (stderr or stdout or "").strip().splitlines()
    return {
        "changed": False,
        "failed": True,
        "rc": rc,
        "msg": said[-1] if said else "veluna-cli printed no report (exit status %d)" % rc,
        "stderr": stderr,
    }


def main():
    module = AnsibleModule(
        argument_spec=dict(
            port=dict(type="str", required=True),
            plan=dict(type="path", required=True),
            cli=dict(type="str", default="veluna-cli"),
            lang=dict(type="str", choices=["zh", "en"]),
            walk_required=dict(type="bool", default=False),
        ),
        supports_check_mode=True,
    )
    p = module.params
    argv = command_line(p["cli"], p["plan"], p["port"], module.check_mode, p["lang"])
    rc, stdout, stderr = module.run_command(argv, data=None)
    report = parsed_report(stdout)
    if report is None:
        result = unreadable_outcome(rc, stdout, stderr)
    else:
        result = outcome(report, module.check_mode, p["walk_required"])
        for warning in result["plan_warnings"]:
            module.warn("%s: %s" % (p["plan"], warning))
    result["cmd"] = argv
    if result.get("failed"):
        module.fail_json(**result)
    module.exit_json(**result)


if __name__ == "__main__":
    main()
