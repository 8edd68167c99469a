-- Makes each request a different rant by appending "-<thread>-<count>" to the URL's last answer,
-- so that every picture is drawn for a text no earlier request asked for: no cache along the
-- way, the server's or a future one's, can hand back an earlier card.
local threads = 0

function setup(thread)
  threads = threads + 1
  thread:set("id", threads)
end

local count = 0

function request()
  count = count + 1
  return wrk.format(nil, wrk.path .. "-" .. id .. "-" .. count)
end
