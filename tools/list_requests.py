#!/usr/bin/env python3
"""Lists every request that the client can send, as "Type.action", one a line, from the request types of
src/protocol/: a `RequestFor<Reply>` takes the type and action of its reply, a `Request<"Type", "action">` names them
itself, and a template shared by several types counts where an alias names it. Writes to the file named, or prints."""

import pathlib
import re
import sys

PROTOCOL = pathlib.Path(__file__).resolve().parent.parent / "src" / "protocol"

REPLY = re.compile(r"struct\s+(\w+)\s*:\s*(?:Whole)?Response<\"(\w+)\",\s*\"(\w+)\"[,>]")
TEMPLATE_REPLY = re.compile(r"template\s*<\s*Literal\s+\w+\s*>\s*struct\s+(\w+)\s*:\s*Response<\w+,\s*\"(\w+)\">")
ANSWERED = re.compile(r"(template\s*<[^>]*>\s*)?struct\s+(\w+)\s*:\s*RequestFor<((?:\w+::)*\w+)(?:<\w+>)?>")
UNANSWERED = re.compile(r"struct\s+\w+\s*:\s*Request<\"(\w+)\",\s*\"(\w+)\">")
ALIAS = re.compile(r"using\s+\w+\s*=\s*(?:\w+::)*(\w+)<\"(\w+)\">;")


def requests(headers):
    texts = {header.stem: header.read_text(encoding="utf-8") for header in headers}
    replies, template_replies, template_requests = {}, {}, {}
    for namespace, text in texts.items():
        for name, kind, action in REPLY.findall(text):
            replies[(namespace, name)] = (kind, action)
        for name, action in TEMPLATE_REPLY.findall(text):
            template_replies[name] = action
    pairs, faults = set(), []
    for namespace, text in texts.items():
        pairs.update(f"{kind}.{action}" for kind, action in UNANSWERED.findall(text))
        for template, name, reply in ANSWERED.findall(text):
            *scope, reply = reply.split("::")
            if template:
                template_requests[name] = template_replies.get(reply)
                continue
            found = replies.get((scope[-1] if scope else namespace, reply))
            if found is None:
                faults.append(f"src/protocol/{namespace}.h: the reply of {name} is not found")
            else:
                pairs.add(".".join(found))
    for namespace, text in texts.items():
        for template, kind in ALIAS.findall(text):
            if template in template_requests:
                pairs.add(f"{kind}.{template_requests[template]}")
    return sorted(pairs), faults


def main():
    pairs, faults = requests(sorted(PROTOCOL.glob("*.h")))
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    text = "".join(pair + "\n" for pair in pairs)
    if len(sys.argv) > 1:
        pathlib.Path(sys.argv[1]).write_text(text, encoding="utf-8")
    else:
        sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
