#!/usr/bin/env python3
"""The jobs of deploy/ as their services would run them, without the services:
each task of the Kubernetes Indexed Job, the AWS Batch array job and the Cloud
Batch job runs rowsmith-batch with the arguments the file gives it and the
variables its service sets, with the file's mount points under a temporary
folder. The tasks' parts joined must be the single run: so the files' part
counts, task counts and options agree with the program.

    job_files_test.py REPOSITORY ROWSMITH_BATCH
"""
import json
import os
import subprocess
import sys
import tempfile

import yaml

SCHEDULER_VARIABLES = (
    "JOB_COMPLETION_INDEX", "SLURM_ARRAY_TASK_ID", "AWS_BATCH_JOB_ARRAY_INDEX",
    "AWS_BATCH_JOB_ARRAY_SIZE", "BATCH_TASK_INDEX", "BATCH_TASK_COUNT", "CLOUD_RUN_TASK_INDEX",
    "CLOUD_RUN_TASK_COUNT")


def kubernetes(deploy):
    with open(os.path.join(deploy, "indexed-job.yaml")) as f:
        job = yaml.safe_load(f)
    pod = job["spec"]["template"]["spec"]
    tasks = job["spec"]["completions"]
    mounts = [m["mountPath"] for m in pod["containers"][0]["volumeMounts"]]
    return pod["containers"][0]["args"], mounts, tasks, lambda k: {"JOB_COMPLETION_INDEX": k}


def aws_batch(deploy):
    with open(os.path.join(deploy, "aws-batch-job.json")) as f:
        container = json.load(f)["containerProperties"]
    tasks = 4  # the array size the README submits with
    mounts = [m["containerPath"] for m in container["mountPoints"]]
    return container["command"], mounts, tasks, lambda k: {
        "AWS_BATCH_JOB_ARRAY_INDEX": k, "AWS_BATCH_JOB_ARRAY_SIZE": tasks}


def cloud_batch(deploy):
    with open(os.path.join(deploy, "cloud-batch-job.json")) as f:
        group = json.load(f)["taskGroups"][0]
    tasks = group["taskCount"]
    mounts = [v["mountPath"] for v in group["taskSpec"]["volumes"]]
    args = group["taskSpec"]["runnables"][0]["container"]["commands"]
    return args, mounts, tasks, lambda k: {"BATCH_TASK_INDEX": k, "BATCH_TASK_COUNT": tasks}


def run_job(name, job, repo, batch, work):
    args, mounts, tasks, variables = job
    root = os.path.join(work, name)

    def local(path):
        return root + path if any(path.startswith(m + "/") for m in mounts) else path

    for mount in mounts:
        os.makedirs(local(mount + "/"), exist_ok=True)
    settings = local(next(a for a in args if a.endswith(".ini")))
    # The output goes to the mount that does not hold the settings (Kubernetes
    # takes them from a ConfigMap), else beside them.
    data = [m for m in mounts if not settings.startswith(root + m + "/")] or mounts
    output = local(data[0] + "/customers.csv")
    with open(settings, "wb") as f:
        subprocess.run([os.path.join(repo, "tests/deploy/sample-settings"), "20003", output],
                       stdout=f, check=True)

    env = {k: v for k, v in os.environ.items() if k not in SCHEDULER_VARIABLES}
    for k in range(tasks):
        task_env = dict(env, **{key: str(value) for key, value in variables(k).items()})
        task = subprocess.run([batch] + [local(a) for a in args], env=task_env,
                              capture_output=True, text=True)
        if task.returncode != 0:
            sys.exit(f"{name}: task {k} ended with {task.returncode}: {task.stderr}")

    now = args[args.index("--now") + 1]
    single = os.path.join(root, "single.csv")
    subprocess.run([batch, "-q", "--now", now, "-o", single, settings], env=env, check=True,
                   capture_output=True)
    joined = b""
    for k in range(1, tasks + 1):
        with open(output[:-len(".csv")] + f".part{k}-of-{tasks}.csv", "rb") as f:
            joined += f.read()
    with open(single, "rb") as f:
        if joined != f.read():
            sys.exit(f"{name}: the {tasks} parts joined are not the single run")
    print(f"job_files_test: {name}: {tasks} tasks, their parts joined are the single run")


def main():
    repo, batch = sys.argv[1], sys.argv[2]
    deploy = os.path.join(repo, "deploy")
    with tempfile.TemporaryDirectory() as work:
        for name, job in (("kubernetes", kubernetes(deploy)), ("aws-batch", aws_batch(deploy)),
                          ("cloud-batch", cloud_batch(deploy))):
            run_job(name, job, repo, batch, work)


main()
